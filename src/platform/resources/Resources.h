#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// The game's read-only files, by their path under the resource folder ("CSV/base_config.csv").
class Resources {
 public:
  explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// The folder "resources" beside the running executable.
  static std::filesystem::path ShippedFolder();

  /// The file's bytes, or nothing when there is no such file.
  std::optional<std::string> Read(std::string_view path) const;
  /// The paths of all files below a folder that end in `extension`, sorted.
  std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;
  const std::filesystem::path& Folder() const { return folder; }

  /// Serves `content` in place of the file; with no content the file counts as missing.
  void Override(const std::string& path, std::optional<std::string> content) { overrides[path] = std::move(content); }

 private:
  std::filesystem::path folder;
  std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

}  // namespace seafront
