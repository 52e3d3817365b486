/*
 * Reads update files and the version in their JSON, and turns exceptions into empty results.
 * ReadFile also keeps the reason as text.
 */
#include "ui/bundles/UpdateUtils.h"

#include <fstream>

#include <fmt/core.h>

namespace seafront {

UpdateUtils::FileContent UpdateUtils::ReadFile(const std::filesystem::path& path) const {
  try {
    // Throws when the file is missing, which the handler below turns into an error text.
    std::string bytes(std::filesystem::file_size(path), '\0');
    const std::streamsize size = std::ssize(bytes);
    // An empty file counts as a failure, so `bytes` is never an empty string.
    if (size == 0) return {.error = fmt::format("read file failed, empty: {}, expect size: {}", path.string(), size)};
    // The count stays below the size when the file cannot be opened or has shrunk since it was
    // measured.
    const std::streamsize count = std::ifstream(path, std::ios::binary).read(bytes.data(), size).gcount();
    if (count == size) return {.bytes = std::move(bytes)};
    return {.error = fmt::format("read file failed: {}, expect size: {}, read len: {}", path.string(), size, count)};
  } catch (const std::exception& error) {
    return {.error = fmt::format("read file[{}] failed:{}", path.string(), error.what())};
  }
}

std::optional<std::string> UpdateUtils::ParseRootVersion(std::string_view json) const {
  const auto root = OrNothing([json] { return JsonNode::Parse(json); });
  return root ? ReadJsonKey<std::string>(*root, "ver") : std::nullopt;
}

}  // namespace seafront
