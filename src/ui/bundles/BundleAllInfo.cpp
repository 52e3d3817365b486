/*
 * Reads version records and checks files against them. Parse turns damaged JSON and a version
 * without a number alike into nothing, so a record it returns can be compared by version.
 */
#include "ui/bundles/BundleAllInfo.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Numeric.h"
#include "platform/crypto/Crypto.h"
#include "ui/bundles/UpdateUtils.h"

namespace seafront {

bool BundleInfoData::HasHash(std::string_view other) const {
  // Takes an unsigned char because std::tolower is undefined for negative values.
  const auto lower = [](unsigned char digit) { return std::tolower(digit); };
  return std::ranges::equal(Hash, other, {}, lower, lower);
}

bool BundleInfoData::Describes(std::string_view file) const {
  // The size is compared first, so a file of another length is never hashed.
  return static_cast<double>(file.size()) == Size && HasHash(Crypto::Hex(Crypto::Sha256(file)));
}

std::optional<BundleAllInfo> BundleAllInfo::Parse(std::string_view text) {
  auto record = UpdateUtils::TryReadJson<BundleAllInfo>(text);
  return record && VersionNumber(record->ver) ? record : std::nullopt;
}

std::optional<int> BundleAllInfo::VersionNumber(std::string_view version) {
  const size_t dot = version.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  version.remove_prefix(dot + 1);
  // "1.7.3" has become "7.3" here and yields "7". For "1.7" there is no second dot, and substr
  // takes all that is left.
  return TryParseNumber<int>(version.substr(0, version.find('.')));
}

const BundleInfoData* BundleAllInfo::Find(std::string_view bundleName) const {
  // Searching from the back lets the later of two entries with the same name win. The pointer
  // leads into dataList and is valid only while that list stays unchanged.
  const auto found = std::ranges::find(dataList.rbegin(), dataList.rend(), bundleName, &BundleInfoData::BundleName);
  return found != dataList.rend() ? &*found : nullptr;
}

}  // namespace seafront
