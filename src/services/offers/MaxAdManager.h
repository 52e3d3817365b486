#pragma once

#include <string>

#include "core/base/MonoSingleton.h"
#include "platform/sdk/AdService.h"

namespace seafront {

/// The moments that may ask for an interstitial.
enum class PlayOccasion {
  CloseRewardAdTwice = 1,
  ReceiveFiveTaskRewards = 2,
  CloseRateUsView = 3,
  UpgradeTwoNodes = 4,
  UnlockBlockOrUnlockBuilding = 5,
  CloseShopViewThreeTimes = 6,
};

/// The adapter to the ad service. It keeps one rewarded ad and one interstitial loaded, and shows neither.
class MaxAdManager final : public MonoSingleton<MaxAdManager> {
 public:
  void Init();
  /// Whether an interstitial was shown.
  bool ShowInterstitial(PlayOccasion /*playOccasion*/) { return false; }
  /// Counts one more of an occasion that asks for an interstitial from its `interval`th time on. Returns the count to
  /// keep, which starts over once one was shown.
  int CountOccasion(PlayOccasion playOccasion, int countSoFar, int interval);
  void LoadRewardedAd();
  void LoadInterstitial();

  std::string Sdk_Key;
  std::string RewardVideo_Unit_Id;
  std::string InterstitialVideo_Unit_Id;
  bool IsShowVideoAd = false;        ///< A rewarded ad is on screen.
  bool IsShowInitializedAd = false;  ///< An interstitial is on screen.

 private:
  void Bind(Fields& fields) override;
  void OnServiceReady();
  void OnAdEvent(AdKind kind, const AdEvent& event);

  // Failed loads since the last success.
  int retryAttempt = 0;
  int interstitialRetryAttempt = 0;
};

}  // namespace seafront
