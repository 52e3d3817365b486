#pragma once

#include <functional>
#include <string_view>

#include "services/offers/ShowAdPlace.h"

namespace seafront {

using OnVideoPlaySuccess = std::function<void(std::string_view platform, std::string_view placementId)>;
using OnVideoPlayFail = std::function<void()>;

/// Answers a reward offer that the player has accepted.
class VideoHelper {
 public:
  /// Grants the offer inside the call and shows nothing, so it never fails. Either callback may be empty.
  static void PlayVideoAd(const OnVideoPlaySuccess& success, const OnVideoPlayFail& /*fail*/, ShowAdPlace /*place*/) {
    if (success) success("", "");
  }
};

}  // namespace seafront
