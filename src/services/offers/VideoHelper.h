#pragma once

#include <functional>
#include <string>

#include "services/offers/ShowAdPlace.h"

namespace seafront {

using OnVideoPlaySuccess = std::function<void(const std::string& platform, const std::string& placementId)>;
using OnVideoPlayFail = std::function<void()>;

/// Where every reward offer is asked for. An offer is granted at once, inside the tap, and shows nothing.
class VideoHelper {
 public:
  /// Either callback may be empty.
  static void PlayVideoAd(const OnVideoPlaySuccess& playRewardVideoSuccess,
                          const OnVideoPlayFail& playRewardVideoFailure, ShowAdPlace adLocalPlace);
  /// The place of the latest request.
  static ShowAdPlace LatestPlace();
  /// Records that the player has taken an offer. Only the first time writes.
  static void NoteFirstOffer();

 private:
  ShowAdPlace showAdPlace = ShowAdPlace::invalid;
};

}  // namespace seafront
