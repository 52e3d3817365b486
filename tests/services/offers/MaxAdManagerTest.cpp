/*
 * Drives the ad manager through its listeners with recorded loads and measures, in game time, how
 * long it waits after a failure before it asks again.
 */
#include "services/offers/MaxAdManager.h"

#include <cmath>

#include "support/RunTest.h"

namespace seafront {
namespace {

class MaxAdManagerTest : public RunTest {
 protected:
  /// Fails a load of that kind and returns the seconds until it is asked for again.
  long RetryAfterFailure(AdKind kind) {
    // Counted before the failure is reported, so that even an immediate retry would be noticed.
    const size_t loads = ads.loads[kind].size();
    const double failedAt = Time::Now();
    ads.listeners.at(kind)({.type = AdEvent::Type::LoadFailed});
    while (ads.loads[kind].size() == loads && Time::Now() < failedAt + 200) engine->Frame(0.25F);
    // Frames last a quarter of a second, so a retry is seen slightly late, and rounding removes
    // that.
    return std::lround(Time::Now() - failedAt);
  }

  RecordingAds& ads = host.services.ads;
};

TEST_F(MaxAdManagerTest, FailedLoadsAreRetriedEverLaterForEachKindOfAd) {
  MaxAdManager& manager = MaxAdManager::Instance();
  manager.Sdk_Key = "key";
  manager.RewardVideo_Unit_Id = "rewarded";
  manager.Init();
  EXPECT_EQ(ads.accountKey, "key");
  EXPECT_THAT(ads.loads, testing::IsEmpty());
  ads.initialized();
  EXPECT_THAT(ads.loads[AdKind::Rewarded], testing::ElementsAre("rewarded"));

  // The wait doubles from 2 up to 64 seconds and then stays there.
  for (const long seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(RetryAfterFailure(AdKind::Rewarded), seconds);
  EXPECT_EQ(RetryAfterFailure(AdKind::Interstitial), 2);
  // A successful load puts this kind back to 2 seconds, while the other kind's count goes on to 4.
  ads.listeners.at(AdKind::Rewarded)({.type = AdEvent::Type::Loaded});
  EXPECT_EQ(RetryAfterFailure(AdKind::Rewarded), 2);
  EXPECT_EQ(RetryAfterFailure(AdKind::Interstitial), 4);
}

}  // namespace
}  // namespace seafront
