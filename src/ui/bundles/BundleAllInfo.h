#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// What a version record says of one bundle.
struct BundleInfoData {
  std::string BundleName;
  std::string Hash;  ///< SHA-256, in hexadecimal digits of either case.
  double Size = 0;   ///< In bytes.

  bool HasHash(std::string_view other) const;
  /// Whether the file has this size and hash.
  bool Describes(std::string_view file) const;

  void JsonKeys(auto key) {
    key("BundleName", BundleName);
    key("Hash", Hash);
    key("Size", Size);
  }
};

/// The version record: the content of a version file.
struct BundleAllInfo {
  std::string ver;
  std::vector<BundleInfoData> dataList;

  /// Nothing unless the text is a record whose version has a number.
  static std::optional<BundleAllInfo> Parse(std::string_view text);
  /// What versions are compared by: the 7 of "1.7.3".
  static std::optional<int> VersionNumber(std::string_view version);
  /// The last entry of that name, or null.
  const BundleInfoData* Find(std::string_view bundleName) const;

  void JsonKeys(auto key) {
    key("ver", ver);
    key("dataList", dataList);
  }
};

}  // namespace seafront
