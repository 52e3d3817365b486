/*
 * Matches the saved launch count against a small table and reports a hit to either of two
 * services. Both reports share one lookup, so they agree on which launches count. Neither
 * remembers having reported, so a second call during the same launch sends again.
 */
#include "services/analytics/RecordPointUtils.h"

#include <algorithm>
#include <array>

#include "core/save/CommonDataHandler.h"
#include "platform/sdk/OutsideServices.h"
#include "services/analytics/AdjustHelper.h"

namespace seafront::inline RecordPoint {
namespace {

struct LaunchMilestone {
  int launch;
  // A function, not a string, because the token depends on the platform found at run time.
  std::string (*token)();
  const char* appEvent;
};

constexpr std::array kLaunchMilestones{
    LaunchMilestone{1, &AdjustHelper::OPEN_APP_1, FaceBookLogEventName::LOGIN_1},
    LaunchMilestone{5, &AdjustHelper::OPEN_APP_5, FaceBookLogEventName::LOGIN_5},
    LaunchMilestone{10, &AdjustHelper::OPEN_APP_10, FaceBookLogEventName::LOGIN_10},
};

const LaunchMilestone* MilestoneOfThisLaunch() {
  const int launch = CommonDataHandler::Instance().OpenAppCount();
  const auto* found = std::ranges::find(kLaunchMilestones, launch, &LaunchMilestone::launch);
  // Launch 5 gives the second row; launch 7 matches none and gives null, which both callers skip.
  return found != kLaunchMilestones.end() ? found : nullptr;
}

}  // namespace

void RecordPointUtils::AdjustOpenAppPoint() {
  if (const auto* milestone = MilestoneOfThisLaunch()) AdjustHelper::Instance().EventTrace(milestone->token());
}

void RecordPointUtils::SocialOpenAppPoint() {
  if (const auto* milestone = MilestoneOfThisLaunch()) {
    OutsideServices::Current().social.LogAppEvent(milestone->appEvent, static_cast<float>(milestone->launch));
  }
}

}  // namespace seafront::inline RecordPoint
