#pragma once

#include <string_view>

namespace seafront::inline GameUtils {

/// Compares version texts such as "2.2.9". For a text that is not integers separated by points the answers are false.
class VersionUtils {
 public:
  /// Whether `installVersion` is the newer one. Each part weighs a hundred times the next.
  static bool IsUpgradeVersion(std::string_view installVersion, std::string_view compareVersion);
  /// Whether a save of that version, one before 2.3.0, still has the old numbering of city blocks.
  static bool IsNeedHandleCityId(std::string_view installVersion);
};

}  // namespace seafront::inline GameUtils
