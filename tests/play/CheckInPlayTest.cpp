/*
 * Plays the daily check-in and the daily gift through their windows, with a table of seven rewards
 * whose amounts tell the days apart. The tests move the clock, either across a restart or within
 * the running game, and see whether the check-in is offered and what a claim pays. Closing the
 * check-in brings up the gift window, so a test has to put that away before it goes on.
 */
#include "features/daily/GeneralRewardManager.h"
#include "play/DailyPlay.h"

namespace seafront {
namespace {

/// The clock starts at 09:00 UTC.
class CheckInPlay : public DailyPlay {
 protected:
  void SetUp() override {
    // The table must be in place before the game starts. Day 2 pays 600 seconds of income in cash,
    // day 7 a box and the other days gold.
    host.resources.Override("CSV/dailycheck_config.csv",
                            "check_id,category,item_id,amt\n-\n"
                            "1,1,2,10\n2,0,1,600\n3,1,2,30\n4,1,2,40\n5,1,2,50\n6,1,2,60\n7,2,4,1\n");
    StartInCity(*this);
  }

  /// Whether the check-in comes up for a player who returns after that time and takes the offline income.
  bool IsOfferedOnReturnAfter(Duration away) {
    // The absence must be long enough to earn offline income, or the claim button waited for does
    // not come. The check-in is looked for only after that claim.
    QuitAndRestart(away);
    RunUntil([] { return CanTap("OfflineView/Claim"); });
    Take("OfflineView/Claim");
    return IsOpen(WindowID::DailyCheckView);
  }

  /// The same for any move of the clock, even one that earns no offline income.
  bool IsOfferedAfter(Duration away) {
    MoveClock(away);
    // Asks for the check-in directly, with no restart, so the time may also be zero or negative.
    GeneralRewardManager::Instance().CheckAndOpenDailyCheckView();
    Wait(500ms);
    return IsOpen(WindowID::DailyCheckView);
  }

  /// The last claim closes the check-in and brings up the daily gift, which is left where it is.
  Gain TakeLast(std::string_view button) {
    const Gain gain = Take(button);
    EXPECT_FALSE(IsOpen(WindowID::DailyCheckView));
    Tap("SubscriptionView/Close");
    Wait(300ms);
    return gain;
  }
};

TEST_F(CheckInPlay, AWeekWithAMissedDayPaysEachDayOnceAndThenStartsOver) {
  ASSERT_TRUE(IsOfferedOnReturnAfter(1h));
  EXPECT_EQ(TextOf("Day[0]/Title"), "Today");
  EXPECT_FALSE(CanTap("MakeUp"));
  EXPECT_EQ(TakeLast("DailyCheckView/Claim").gold, 10);
  EXPECT_FALSE(IsOfferedOnReturnAfter(1h));

  // It is now 10:00 on the third day, so day 2 was missed.
  ASSERT_TRUE(IsOfferedOnReturnAfter(47h));
  EXPECT_EQ(TextOf("Day[1]/Title"), "Day 2");
  EXPECT_EQ(TextOf("Day[2]/Title"), "Today");
  EXPECT_THAT(TextOf("DailyCheckView/Missed"), testing::HasSubstr("day 2"));
  // Take and not TakeLast, because the window stays open while day 2 can still be made up.
  EXPECT_EQ(Take("DailyCheckView/Claim").gold, 30);
  EXPECT_FALSE(CanTap("DailyCheckView/Claim"));
  // Read before the tap, as the window is gone once the last reward is taken.
  const double shown = NumberOn("Day[1]/Value");
  EXPECT_NEAR(shown, Income(600), 1);
  EXPECT_NEAR(TakeLast("MakeUp").cash, shown, 1);

  for (const int gold : {40, 50, 60}) {
    ASSERT_TRUE(IsOfferedOnReturnAfter(24h));
    EXPECT_EQ(TakeLast("DailyCheckView/Claim").gold, gold);
  }
  ASSERT_TRUE(IsOfferedOnReturnAfter(24h));
  EXPECT_EQ(Count("Day/Claimed"), 6U);
  EXPECT_TRUE(TakeLast("DailyCheckView/Claim").box);

  // The first claim was at 10:00 on day 1 and it is now 02:00 on day 8. The 8 hours that follow
  // complete the 168 of a week.
  EXPECT_FALSE(IsOfferedOnReturnAfter(16h)) << "the eighth date, but not yet a week";
  ASSERT_TRUE(IsOfferedOnReturnAfter(8h));
  EXPECT_EQ(TakeLast("DailyCheckView/Claim").gold, 10);
}

TEST_F(CheckInPlay, MakingUpTheFirstDayLeavesTodayAndTheOtherMissedDaysToClaim) {
  ASSERT_TRUE(IsOfferedOnReturnAfter(1h));
  // Closed without a claim, so day 1 counts as missed later on.
  Tap("DailyCheckView/Close");
  Wait(300ms);
  Tap("SubscriptionView/Close");
  Wait(300ms);

  ASSERT_TRUE(IsOfferedOnReturnAfter(47h));
  EXPECT_THAT(TextOf("DailyCheckView/Missed"), testing::HasSubstr("day 1"));
  // Making up goes from the oldest missed day onwards: first the 10 of day 1, then the cash of day
  // 2.
  EXPECT_EQ(Take("MakeUp").gold, 10);
  ASSERT_TRUE(IsOpen(WindowID::DailyCheckView));
  EXPECT_EQ(TextOf("Day[2]/Title"), "Today");
  EXPECT_THAT(TextOf("DailyCheckView/Missed"), testing::HasSubstr("day 2"));
  EXPECT_EQ(Take("DailyCheckView/Claim").gold, 30);
  EXPECT_NEAR(TakeLast("MakeUp").cash, Income(600), 1);
  EXPECT_FALSE(IsOfferedOnReturnAfter(1h));
  ASSERT_TRUE(IsOfferedOnReturnAfter(23h));
  EXPECT_EQ(TakeLast("DailyCheckView/Claim").gold, 40);
}

TEST_F(CheckInPlay, TheNextDayBeginsAtMidnightUtcAndAClockSetBackPaysNoDayAgain) {
  // Local midnight now falls at 19:00 UTC. It passes during the next 14 hours and 59 minutes, and
  // must not bring a new day.
  host.clock.offset = 5h;
  ASSERT_TRUE(IsOfferedAfter(0s));
  TakeLast("DailyCheckView/Claim");
  EXPECT_FALSE(IsOfferedAfter(14h + 59min));
  ASSERT_TRUE(IsOfferedAfter(1min));
  EXPECT_EQ(TextOf("Day[1]/Title"), "Today");
  TakeLast("DailyCheckView/Claim");

  // Back to 23:00 on the day before, then further back by a day and by 400 days; dates before the
  // last claim offer nothing.
  EXPECT_FALSE(IsOfferedAfter(-1h));
  EXPECT_FALSE(IsOfferedAfter(-24h));
  EXPECT_FALSE(IsOfferedAfter(-24h * 400));
}

TEST_F(CheckInPlay, AKillRightAfterTheClaimNeitherOffersTheDayAgainNorLosesItsGoldBricks) {
  ASSERT_TRUE(IsOfferedAfter(0s));
  // Worked out before the tap, since the kill comes while the reward may still be on its way.
  const std::int64_t due = Gold() + 10;
  Tap("DailyCheckView/Claim");
  KillAndComeBack();
  EXPECT_EQ(Gold(), due);
  EXPECT_FALSE(IsOfferedAfter(0s));
}

TEST_F(CheckInPlay, TheDailyGiftIsClaimedOncePerUtcDay) {
  OpenFromMainScreen("SubscriptionBtn");
  const double shown = NumberOn("SubscriptionView/Gold");
  const Gain gain = Take("SubscriptionView/Claim");
  EXPECT_EQ(gain.gold, 200);
  EXPECT_EQ(gain.gold, shown);
  EXPECT_TRUE(gain.box);
  EXPECT_FALSE(CanTap("SubscriptionView/Claim"));

  ASSERT_TRUE(IsOfferedAfter(0s));
  GameUIUtils::CloseWindow(WindowID::SubscriptionView);
  Press("DailyCheckView/Close");
  // From 09:00 this reaches midnight UTC. The open window keeps its old state, and only opening it
  // again offers the new day's gift.
  MoveClock(15h);
  EXPECT_FALSE(CanTap("SubscriptionView/Claim")) << "it stays grey while the window is open";
  Tap("SubscriptionView/Close");
  OpenFromMainScreen("SubscriptionBtn");
  EXPECT_EQ(Take("SubscriptionView/Claim").gold, 200);
}

}  // namespace
}  // namespace seafront
