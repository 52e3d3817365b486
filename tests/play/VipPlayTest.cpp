/*
 * Plays the daily ladder of bonuses and the campaign that the same offers extend. SetUp replaces
 * the rewards with known ones, starts a fresh day and opens the window, so each test begins with
 * an untouched ladder. The campaign raises the restaurant's price while it lasts, which is why the
 * tests watch prices as well as rewards.
 */
#include "core/time/TimeUtils.h"
#include "features/vip/VIPPublicizeManager.h"
#include "platform/widgets/Sprite.h"
#include "play/DailyPlay.h"

namespace seafront {
namespace {

using testing::StartsWith;

class VipPlay : public DailyPlay {
 protected:
  static std::int64_t SecondsLeft() { return InstanceManager::VIPPublicizeManager().CurrentLastTime(); }
  static double Price() {
    return InstanceManager::BuildingManager().GetBuildingPrice(BuildingType::Restaurant).CurrentDoubleNumber();
  }
  static std::string Rung(int index) { return fmt::format("VIPPublicizeView/Rung[{}]/", index); }
  // Counts the claimed rungs by the picture of their dots, so it needs the window to be open.
  static int RungsTaken() {
    int taken = 0;
    for (int rung = 0; rung < 6; ++rung) taken += SpriteOf(Rung(rung) + "Dot") == "reward_claimed" ? 1 : 0;
    return taken;
  }

  /// Cash, gold bricks, nothing, a card box, gold bricks, nothing.
  void SetUp() override {
    host.resources.Override("CSV/billboard_config.csv", "billboard_level,billboard_car_get\n-\n1,0");
    host.resources.Override(
        "CSV/vippublicize_config.csv",
        "reward_id,category,item_id,amt\n-\n1,0,1,300\n2,1,2,5\n3,-1,0,0\n4,2,3,1\n5,1,2,12\n6,-1,0,0\n");
    StartInCity(*this);
    // Moves to the start of the next UTC day, so a test has a whole day ahead and cannot cross
    // midnight by chance.
    MoveClock(std::chrono::seconds(TimeUtils::GetTomorrowBeginUTCSconds() - TimeUtils::GetCurrentUTSeconds()));
    OpenFromMainScreen("VideoBtn");
  }

  Gain TakeOffer() { return Take("VIPPublicizeView/Offer"); }

  void Close() {
    Tap("VIPPublicizeView/Close");
    Wait(300ms);
  }
};

TEST_F(VipPlay, TheLadderPaysWhatItShowsSixTimesADayAndStartsAgainOnTheNext) {
  EXPECT_FALSE(IsShown(Rung(2) + "Reward"));
  EXPECT_EQ(TextOf("BigPrize/Amount"), "12");
  // The first offer starts the campaign, which raises the income that its own rung is counted in.
  const double promised = NumberOn(Rung(0) + "Amount");
  const double paid = TakeOffer().cash;
  EXPECT_NEAR(paid, NumberOn(Rung(0) + "Amount"), 0.01);
  EXPECT_GE(paid, promised);
  EXPECT_EQ(RungsTaken(), 1);

  struct Prize {
    int gold;
    bool box;
  };
  // Rung 1 was taken above, so the list begins with rung 2. Its sixth entry is an offer beyond the
  // ladder, which brings no prize and leaves the count at 6.
  for (const Prize prize : {Prize{5, false}, {0, false}, {0, true}, {12, false}, {0, false}, {0, false}}) {
    const Gain gain = TakeOffer();
    EXPECT_EQ(gain.gold, prize.gold);
    EXPECT_EQ(gain.box, prize.box);
  }
  EXPECT_EQ(RungsTaken(), 6);

  MoveClock(24h);
  TakeOffer();
  EXPECT_EQ(RungsTaken(), 6) << "the day turns only when the window opens";
  Close();
  OpenFromMainScreen("VideoBtn");
  EXPECT_EQ(RungsTaken(), 0);
}

TEST_F(VipPlay, AKillRightAfterABonusDoesNotOfferItsRungAgain) {
  // Taps directly instead of using TakeOffer, so the kill follows with nothing in between.
  Tap("VIPPublicizeView/Offer");
  KillAndComeBack();
  OpenFromMainScreen("VideoBtn");
  EXPECT_EQ(RungsTaken(), 1);
}

TEST_F(VipPlay, OffersExtendTheCampaignToItsCapAndTheBadgeCountsItDownAcrossARestart) {
  const double plainPrice = Price();
  const int cap = VIPPublicizeManager::MaxAddTime();
  const int once = VIPPublicizeManager::OnceAddTimeByVideo();
  const auto fill = [] { return At("VIPPublicizeView/Time/Fill").Get<Sprite>().FillAmount(); };
  EXPECT_EQ(fill(), 0);
  // Goes on for up to two offers past the cap, where the expected time stays at the cap.
  for (int bought = once; bought <= cap + 2 * once; bought += once) {
    TakeOffer();
    // The campaign runs on while an offer is taken, hence the tolerance of 30 seconds.
    EXPECT_NEAR(SecondsLeft(), std::min(bought, cap), 30);
    EXPECT_LE(SecondsLeft(), cap);
    // Without the cast, the integer division would give 0 for anything below the cap.
    EXPECT_NEAR(fill(), static_cast<float>(SecondsLeft()) / cap, 0.001);
  }
  EXPECT_DOUBLE_EQ(Price(), plainPrice * VIPPublicizeManager::MaxIncomeRewardMulti());

  // Comes back with about 50 seconds left, so that the badge shows forty-odd and its red note is
  // still to come.
  ComeBackAfter(std::chrono::seconds(SecondsLeft() - 50));
  EXPECT_FALSE(IsShown("VipBadge/RedNote"));
  const std::string first = TextOf("VipBadge/Time");
  EXPECT_THAT(first, StartsWith("00:00:4"));
  Wait(2s);
  // Comparing the texts works because the time has a fixed width with leading zeros.
  EXPECT_LT(TextOf("VipBadge/Time"), first);
  RunUntil([] { return IsShown("VipBadge/RedNote") && IsShown("VipBadge/Invitation"); }, 50s);
  EXPECT_EQ(Price(), plainPrice);
}

TEST_F(VipPlay, TheSecondButtonSwapsTheWindowForTheNotice) {
  Press("VIPPublicizeView/NoAds");
  EXPECT_TRUE(IsShown("NoAdsView/Info"));
  Tap("NoAdsView/Close");
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::MainView);
}

}  // namespace
}  // namespace seafront
