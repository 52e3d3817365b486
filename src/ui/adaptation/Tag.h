#pragma once

#include <string_view>

namespace seafront {

/// The tags that templates give to objects.
class Tag {
 public:
  static constexpr std::string_view Untagged = "Untagged";
  static constexpr std::string_view UIShadow = "UIShadow";
  /// Stretches with its background; see `UIBackgroundAdjustor`.
  static constexpr std::string_view NoScale = "NoScale";
  static constexpr std::string_view NoOutLine = "NoOutline";
};

}  // namespace seafront
