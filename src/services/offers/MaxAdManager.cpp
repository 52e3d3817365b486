/*
 * Keeps rewarded and interstitial ads requested from the ad service. Init starts the service,
 * whose ready callback subscribes to the events of both kinds and asks for their first loads. From
 * then on OnAdEvent drives the work: a success clears that kind's failure count, and a failure
 * plans another load after a growing wait.
 */
#include "services/offers/MaxAdManager.h"

#include <algorithm>

#include "platform/base/Numeric.h"
#include "platform/sdk/OutsideServices.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr int kLongestRetryExponent = 6;

AdService& Ads() { return OutsideServices::Current().ads; }

}  // namespace

void MaxAdManager::Bind(Fields& fields) {
  fields.Optional("Sdk_Key", Sdk_Key);
  fields.Optional("RewardVideo_Unit_Id", RewardVideo_Unit_Id);
  fields.Optional("InterstitialVideo_Unit_Id", InterstitialVideo_Unit_Id);
}

void MaxAdManager::Init() {
  // Registered before Start, so the ready signal can't arrive with nobody listening.
  Ads().OnInitialized([] { Instance().OnServiceReady(); });
  Ads().SetAccountKey(Sdk_Key);
  Ads().Start();
}

int MaxAdManager::CountOccasion(PlayOccasion playOccasion, int countSoFar, int interval) {
  const int count = Truncate(countSoFar + 1.0);
  // Below the interval ShowInterstitial isn't even called. With an interval of 2, a count of 0
  // becomes 1 and is simply kept.
  return count >= interval && ShowInterstitial(playOccasion) ? 0 : count;
}

void MaxAdManager::LoadRewardedAd() { Ads().Load(AdKind::Rewarded, RewardVideo_Unit_Id); }

void MaxAdManager::LoadInterstitial() { Ads().Load(AdKind::Interstitial, InterstitialVideo_Unit_Id); }

void MaxAdManager::OnServiceReady() {
  Ads().Subscribe(AdKind::Rewarded, [](const AdEvent& event) { Instance().OnAdEvent(AdKind::Rewarded, event); });
  LoadRewardedAd();
  Ads().Subscribe(AdKind::Interstitial,
                  [](const AdEvent& event) { Instance().OnAdEvent(AdKind::Interstitial, event); });
  LoadInterstitial();
}

void MaxAdManager::OnAdEvent(AdKind kind, const AdEvent& event) {
  const bool rewarded = kind == AdKind::Rewarded;
  // A reference, so the changes below reach the kind's own counter.
  int& failures = rewarded ? retryAttempt : interstitialRetryAttempt;
  if (event.type == AdEvent::Type::Loaded) {
    failures = 0;
    if (!rewarded) IsShowInitializedAd = false;
  } else if (event.type == AdEvent::Type::LoadFailed) {
    // The wait doubles: 2 seconds after the first failure, 4 after the second, and 64 from the
    // sixth on.
    const int seconds = 1 << std::min(++failures, kLongestRetryExponent);
    Delay(static_cast<float>(seconds), [this, rewarded] { rewarded ? LoadRewardedAd() : LoadInterstitial(); });
  }
}

}  // namespace seafront
