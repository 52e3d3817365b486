/*
 * Grants reward offers on the spot and remembers the latest place in the one VideoHelper that
 * Runtime hands out.
 */
#include "services/offers/VideoHelper.h"

#include "core/save/CommonDataHandler.h"
#include "platform/base/Runtime.h"

namespace seafront {

void VideoHelper::PlayVideoAd(const OnVideoPlaySuccess& playRewardVideoSuccess,
                              const OnVideoPlayFail& /*playRewardVideoFailure*/, ShowAdPlace adLocalPlace) {
  // Stored before the callback runs, so a callback that asks for LatestPlace gets its own
  // request's place.
  Runtime::Get<VideoHelper>().showAdPlace = adLocalPlace;
  if (playRewardVideoSuccess) playRewardVideoSuccess({}, {});
}

ShowAdPlace VideoHelper::LatestPlace() { return Runtime::Get<VideoHelper>().showAdPlace; }

void VideoHelper::NoteFirstOffer() {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  if (!saved.NewUserWatchVideoFirstUmengData()) saved.SetNewUserWatchVideoFirstUmengData(true);
}

}  // namespace seafront
