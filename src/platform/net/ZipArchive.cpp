/*
 * Unpacks a whole zip archive from memory with libzip. Read opens the bytes in place and walks the
 * entries in order, and Unpack reads and checks one file at a time. One failure discards
 * everything, so a caller never gets part of an archive.
 */
#include "platform/net/ZipArchive.h"

#include <memory>

#include <zip.h>

namespace seafront {
namespace {

using OpenZip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The zip reads straight from `file` without owning it, so those bytes must outlive the result.
OpenZip OpenInMemory(std::string_view file) {
  zip_source_t* source = zip_source_buffer_create(file.data(), file.size(), 0, nullptr);
  OpenZip zip(source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
  // Only a successful open takes over the source; after a failed one it must be freed here.
  if (!zip) zip_source_free(source);
  return zip;
}

std::optional<std::string> Unpack(zip_t* zip, const zip_stat_t& facts) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, facts.index, 0), zip_fclose);
  std::string content(facts.size, '\0');
  char beyond = 0;  // The checksum is tested only by reading past the end.
  if (!file || zip_fread(file.get(), content.data(), facts.size) != static_cast<zip_int64_t>(facts.size) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    return std::nullopt;
  }
  return content;
}

}  // namespace

std::optional<ZipArchive> ZipArchive::Read(std::string_view file, size_t largestContent) {
  const OpenZip zip = file.empty() ? OpenZip(nullptr, zip_discard) : OpenInMemory(file);
  if (!zip) return std::nullopt;
  ZipArchive archive;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    zip_stat_t facts;
    if (zip_stat_index(zip.get(), index, 0, &facts) != 0 || facts.size > largestContent) return std::nullopt;
    if (std::string_view(facts.name).ends_with('/')) continue;
    auto content = Unpack(zip.get(), facts);
    if (!content) return std::nullopt;
    // The limit is for all files together. With 10 bytes allowed, a file of 6 leaves 4, and a
    // following one of 5 is refused.
    largestContent -= content->size();
    archive.entries.push_back({facts.name, std::move(*content)});
  }
  return archive;
}

}  // namespace seafront
