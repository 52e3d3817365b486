#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace seafront {

/// Whole files on the device.
class Files {
 public:
  /// The folder in which the game may keep files; it need not exist yet.
  static const std::filesystem::path& DataFolder();

  /// Nothing when there is no such file, or it cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  /// Makes the folder when it is missing. Whenever the game is stopped, the file holds all of the old bytes or all of
  /// the new. A failure is logged, gives false and leaves the old file.
  static bool Replace(const std::filesystem::path& file, std::string_view bytes);

  /// Whether a relative path from outside the game names a file below the folder that it is joined to.
  static bool StaysInFolder(std::string_view name);
};

}  // namespace seafront
