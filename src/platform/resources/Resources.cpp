/*
 * Serves files from the folder on disk with the overrides laid on top. Reading and listing both
 * consult that map, so a path replaced or hidden for one is replaced or hidden for the other.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <fstream>

namespace seafront {

std::filesystem::path Resources::ShippedFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

std::optional<std::string> Resources::Read(std::string_view path) const {
  // An entry without content returns an empty optional here, before the disk is looked at.
  if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
  std::error_code error;
  const auto size = std::filesystem::file_size(folder / path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(folder / path, std::ios::binary);
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

std::vector<std::string> Resources::List(std::string_view subfolder, std::string_view extension) const {
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / subfolder, error)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(folder).string());
  }
  for (const auto& [path, content] : overrides) {
    // Taken out first, so that an overridden file is not listed twice and a hidden one not at all.
    std::erase(paths, path);
    if (content && path.starts_with(std::string(subfolder) + "/") && path.ends_with(extension)) paths.push_back(path);
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace seafront
