/*
 * Covers the income earned while the game is away. A test returns after a chosen absence, reads
 * the income window, takes the money in one of several ways and compares the cash before and after
 * with Income for the expected number of seconds. Further returns after no time at all check that
 * the same absence is not paid twice. Other tests follow the windows that open afterwards, a
 * killed game, a clock set back and a toy that raises the limit.
 */
#include "config/CsvReaderManager.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyManager.h"
#include "play/DailyPlay.h"

namespace seafront {
namespace {

class OfflinePlay : public DailyPlay {
 protected:
  /// No car and no ship comes, so the cash changes only by what is taken.
  void SetUp() override {
    host.resources.Override("CSV/billboard_config.csv", "billboard_level,billboard_car_get\n-\n1,0");
    StartInCity(*this);
  }

  void ReturnAfter(Duration away) {
    ComeBack(away);
    // Gives the income window time to open before the caller looks for it.
    Wait(500ms);
  }
};

TEST_F(OfflinePlay, EachWayPaysItsMultipleOfTheIncomeShownOnce) {
  struct Way {
    const char* button;
    int times;
    int gold;
  };
  const int price = Tuning().offline_reward_cost;
  for (const Way way : {Way{"Close", 1, 0}, Way{"Claim", 1, 0}, Way{"Offer", Tuning().offline_reward_multi, 0},
                        Way{"Gold", Tuning().offline_reward_diamond_multi, price}}) {
    SCOPED_TRACE(way.button);
    // Twice the price, so that a single charge leaves exactly one price and a second charge would
    // leave nothing.
    SetGold(2 * price);
    ReturnAfter(10h);
    // Ten hours exceed the limit, so the income is that of the limit and not of the whole absence.
    const double income = Income(Tuning().offline_reward_time_vip);
    ASSERT_GT(income, 0);
    EXPECT_NEAR(NumberOn("OfflineView/Income"), income, 0.01);
    const std::string button = std::string("OfflineView/") + way.button;
    if (way.times > 1) {
      EXPECT_EQ(TextOf(button), fmt::format("Claim x{}", way.times));
    }

    const double before = Cash();
    // Kept before the tap so that the second tap hits the same spot after the window has closed.
    const Vec2 place = ScreenPositionOf(button);
    Tap(button);
    TapAt(place);
    EXPECT_FALSE(IsOpen(WindowID::OfflineView));
    ReturnAfter(0s);
    EXPECT_FALSE(IsOpen(WindowID::OfflineView));
    EXPECT_NEAR(Cash() - before, income * way.times, 0.01);
    if (way.gold > 0) {
      EXPECT_EQ(Gold(), price);
    }
  }
}

TEST_F(OfflinePlay, TheIncomeLeadsOnThroughTheCheckInToTheDailyClaim) {
  // One gold short of the price, so the gold button must not react.
  SetGold(Tuning().offline_reward_cost - 1);
  ReturnAfter(24h);
  EXPECT_FALSE(CanTap("OfflineView/Gold"));
  Tap("OfflineView/Offer");
  Wait(3s);
  const Gain checkIn = Take("DailyCheckView/Claim");
  EXPECT_TRUE(checkIn.cash > 0 || checkIn.gold > 0 || checkIn.box);
  if (IsOpen(WindowID::DailyCheckView)) Tap("DailyCheckView/Close");
  Wait(500ms);
  EXPECT_GT(Take("SubscriptionView/Claim").gold, 0);

  ReturnAfter(10min);
  Press("OfflineView/Claim");
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::MainView) << "today's check-in is done";
}

TEST_F(OfflinePlay, QuittingWithTheWindowOpenPaysThePlainIncomeOnce) {
  const double before = Cash();
  ReturnAfter(1h);
  const double shown = NumberOn("OfflineView/Income");
  // The absence is slightly longer than an hour because the restart takes time too. The tolerance
  // is ten seconds of income.
  EXPECT_NEAR(shown, Income(3600), Income(10));
  // The first return finds the unclaimed income already paid, and the second must add nothing.
  for (int start = 0; start < 2; ++start) {
    ReturnAfter(0s);
    EXPECT_FALSE(IsOpen(WindowID::OfflineView));
    EXPECT_NEAR(Cash() - before, shown, 0.01);
  }
}

TEST_F(OfflinePlay, AKilledGameNeitherLosesAnAbsenceNorPaysItAgain) {
  const auto killAndReturn = [this] {
    KillAndRestart();
    RunUntil([] { return IsOpen(WindowID::MainView); });
    Wait(500ms);
  };
  const double before = Cash();
  ReturnAfter(1h);
  // The income window is open when the game is suspended and then killed. The absence must survive
  // that, so the window has to be there again for the claim. After the second kill it must stay
  // away.
  Suspend(1s);
  killAndReturn();
  Tap("OfflineView/Claim");
  killAndReturn();
  EXPECT_FALSE(IsOpen(WindowID::OfflineView));
  EXPECT_NEAR(Cash() - before, Income(3600), Income(20));
}

TEST_F(OfflinePlay, AShortAbsenceOrAClockSetBackEarnsNothing) {
  const double before = Cash();
  // One absence is twenty seconds under the minimum and the other is negative.
  for (const Duration away : {Duration(Tuning().offline_interval_time - 20), Duration(-5h)}) {
    ReturnAfter(away);
    EXPECT_FALSE(IsOpen(WindowID::OfflineView));
    EXPECT_EQ(Cash(), before);
  }
}

TEST_F(OfflinePlay, AToyLengthensTheLimitThatTheManagerShowsAndTheIncomeKeeps) {
  ASSERT_EQ(Tuning().offline_reward_time_vip, 7200);
  const auto limitShown = [this] {
    OpenFromMainScreen("OfflineManagerBtn");
    const std::string limit = TextOf("GeneralManagerView/Longest");
    Tap("GeneralManagerView/Close");
    Wait(300ms);
    return limit;
  };
  EXPECT_EQ(limitShown(), "2h");
  while (InstanceManager::ToyEffectManager().OpenDoorEffectValue() < 75) GiveToy(ToyEffectManager::OpenDoorId, 1);
  // The base limit is 7200 seconds, or 120 minutes, and the toy's value of 75 adds 75 minutes: 195
  // minutes are 3h15m.
  EXPECT_EQ(limitShown(), "3h15m");
  ReturnAfter(50h);
  EXPECT_EQ(TextOf("OfflineView/Time"), "03:15:00");
  EXPECT_NEAR(NumberOn("OfflineView/Income"), Income(195 * 60), 0.01);
}

TEST_F(OfflinePlay, LeavingDuringTheLoadingScreenKeepsTheTimeAway) {
  QuitAndRestart(1h);
  // This short absence falls into the loading after the long one. It must not replace the hour
  // that has yet to be shown.
  Suspend(1s);
  ReturnAfter(0s);
  EXPECT_TRUE(IsOpen(WindowID::OfflineView));
}

}  // namespace
}  // namespace seafront
