/*
 * Turns dotted version texts into lists of integers and compares them, either as one base-100
 * weight or against a fixed threshold. A text with a part that does not parse gives an empty list,
 * for which both questions answer false.
 */
#include "core/utils/VersionUtils.h"

#include <cstdint>
#include <ranges>
#include <vector>

#include "platform/base/Numeric.h"

namespace seafront::inline GameUtils {
namespace {

constexpr int kFirstVersionWithNewCityIds = 230;

/// Empty for a text that is no version.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const auto piece : std::views::split(version, '.')) {
    const auto part = TryParseNumber<int>(std::string_view(piece.begin(), piece.end()));
    if (!part) return {};
    parts.push_back(*part);
  }
  return parts;
}

int VersionWeight(const std::vector<int>& parts) {
  // Unsigned, so that a version with many parts wraps where a signed sum would overflow. "2.2.9"
  // builds up as 2, 202, 20209.
  std::uint32_t weight = 0;
  for (const int part : parts) weight = weight * 100 + static_cast<std::uint32_t>(part);
  return static_cast<int>(weight);
}

}  // namespace

bool VersionUtils::IsUpgradeVersion(std::string_view installVersion, std::string_view compareVersion) {
  const auto installed = VersionParts(installVersion);
  const auto compared = VersionParts(compareVersion);
  return !installed.empty() && !compared.empty() && VersionWeight(installed) > VersionWeight(compared);
}

bool VersionUtils::IsNeedHandleCityId(std::string_view installVersion) {
  const auto parts = VersionParts(installVersion);
  // The size check guards the three indexed reads. The parts weigh 100, 10 and 1 here: "2.2.9"
  // gives 229 and is below the threshold, "2.3.0" gives 230 and is not.
  return parts.size() >= 3 && parts[0] * 100LL + parts[1] * 10LL + parts[2] < kFirstVersionWithNewCityIds;
}

}  // namespace seafront::inline GameUtils
