#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// The files of a zip archive, unpacked into memory. Their names are only labels: nothing is written to disk.
struct ZipArchive {
  static constexpr size_t kLargestContent = 256 << 20;

  struct Entry {
    std::string name;
    std::string content;
  };

  /// Nothing when the archive is damaged, or unpacks to more than `largestContent` bytes.
  static std::optional<ZipArchive> Read(std::string_view file, size_t largestContent = kLargestContent);

  std::vector<Entry> entries;  ///< In the archive's order, without its folders.
};

}  // namespace seafront
