/*
 * Builds a zip archive in memory, with the contents stored as they are. One pass over the entries
 * grows two strings, the file records and the central directory, whose headers share most of their
 * fields. The end record then closes them with the count, size and offset that a reader starts
 * from.
 */
#include "support/doubles/ZipBytes.h"

#include <cstdint>

namespace seafront {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = ~0U;
  for (const char byte : bytes) {
    // Without the cast, a negative char would sign-extend and flip the upper bits too.
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

std::string LittleEndian(size_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i, value >>= 8) bytes += static_cast<char>(value);
  return bytes;
}

std::string Joined(const auto&... pieces) { return (std::string() + ... + pieces); }

}  // namespace

std::string ZipBytes(const std::vector<ZipArchive::Entry>& entries) {
  const std::string version = LittleEndian(10, 2);
  std::string files;
  std::string directory;
  for (const auto& [name, content] : entries) {
    const std::string size = LittleEndian(content.size(), 4);
    // The name's length takes two bytes; the two after it are the extra field's length, which
    // stays 0 for names under 65,536 bytes.
    const std::string facts =
        Joined(version, LittleEndian(0, 8), LittleEndian(Crc32(content), 4), size, size, LittleEndian(name.size(), 4));
    // This entry is not in files yet, so the size of files is the offset of its record: 0 for the
    // first one.
    directory += Joined("PK\1\2", version, facts, LittleEndian(0, 10), LittleEndian(files.size(), 4), name);
    files += Joined("PK\3\4", facts, name, content);
  }
  const std::string count = LittleEndian(entries.size(), 2);
  return Joined(files, directory, "PK\5\6", LittleEndian(0, 4), count, count, LittleEndian(directory.size(), 4),
                LittleEndian(files.size(), 4), LittleEndian(0, 2));
}

}  // namespace seafront
