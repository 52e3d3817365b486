/*
 * Plays the egg game from start to payout with a fixed reward table. A test starts a game, picks
 * eggs with Pick or Win, and ends by cashing out, leaving, quitting or a kill; the gold, cash and
 * boxes that arrive show whether each round was paid once. The waits are part of the tests,
 * because several of them act while an icon is still flying.
 */
#include "core/save/CustomPlayerPrefes.h"
#include "play/DailyPlay.h"

namespace seafront {
namespace {

/// The rounds bring 1, 2, 4 ... gold bricks, so a total tells which were counted; the second brings cash instead, and
/// the last two a chest each.
class EggGamePlay : public DailyPlay {
 protected:
  void SetUp() override {
    // The gold adds up to 127 over all the rounds, and any smaller sum belongs to one set of
    // rounds only. After three wins it is 1 + 2 = 3, plus 500 seconds of income.
    host.resources.Override("CSV/eggfrenzy_config.csv",
                            "reward_id,category,item_id,amt\n-\n0,1,2,1\n1,0,1,500\n2,1,2,2\n3,1,2,4\n4,1,2,8\n"
                            "5,1,2,16\n6,1,2,32\n7,1,2,64\n8,2,4,1\n9,2,4,1\n");
    StartInCity(*this);
    OpenFromMainScreen("EggFrenzyBtn");
  }

  void Start(const std::string& button = "Start") { Press("EggFrenzyView/" + button); }

  /// Picks the egg that is furthest from the totals and waits for the reveal alone; false for a bomb.
  bool Pick() {
    // The wait ends when the egg is revealed but before its icon has landed, which the test of an
    // early cash-out needs. A bomb takes 400 ms more to bring up its buttons.
    Tap("Board/Egg[6]/Intact");
    Wait(1270ms);
    if (!IsShown("Results/Failure")) return true;
    Wait(400ms);
    return false;
  }

  // A bomb is answered with a revive and does not count. The cast to void matches the other
  // branch, since both must have the same type.
  void Win(int rounds) {
    while (rounds > 0) Pick() ? void(--rounds) : Tap("Failure/Revive");
  }

  void CashOut() {
    Tap("CashOut");
    Wait(400ms);
  }
};

TEST_F(EggGamePlay, CashingOutWhileTheLastIconFliesPaysEveryRoundOnce) {
  Start();
  Win(3);
  ASSERT_TRUE(IsShown("PopItem"));
  // The second gold reward is still in the air, so the totals lag behind the 3 that the cash-out
  // already shows.
  EXPECT_EQ(TextOf("Totals/Gold"), "1");
  CashOut();
  EXPECT_EQ(TextOf("Success/Entry1"), "3");
  EXPECT_FALSE(IsShown("Success/Entry2"));
  RunUntil([] { return !IsShown("PopItem"); }, 3s);
  EXPECT_EQ(TextOf("Totals/Gold"), "3");

  const double shown = NumberOn("Success/Entry0");
  EXPECT_NEAR(shown, Income(500), 1);
  const Gain gain = Take("Success/Take");
  EXPECT_NEAR(gain.cash, shown, 1);
  EXPECT_EQ(gain.gold, 3);
  EXPECT_FALSE(gain.box || IsOpen(WindowID::EggFrenzyGameView));
}

TEST_F(EggGamePlay, TheBoardTakesNoOtherPickAndNoCashOutDuringAReveal) {
  Start();
  // Taps all nine places without waiting; only the first may count, so one dot is claimed and the
  // total is 1.
  for (int egg = 0; egg < 9; ++egg) TapAt(ScreenPositionOf(fmt::format("Board/Egg[{}]", egg)));
  EXPECT_FALSE(CanTap("CashOut"));
  Wait(4s);
  EXPECT_EQ(SpriteOf("Progress/Dot[0]"), "progress_dot_claimed");
  EXPECT_EQ(SpriteOf("Progress/Dot[1]"), "progress_dot");
  EXPECT_NEAR(ScreenPositionOf("Progress/Arrow").x, ScreenPositionOf("Progress/Dot[1]").x, 0.5);
  EXPECT_EQ(TextOf("Totals/Gold"), "1");
}

TEST_F(EggGamePlay, TheTenthWinOpensTheCashOutAndDoublingLeavesOneBox) {
  Start();
  // No CashOut follows, because the last round ends the game by itself.
  Win(10);
  Wait(400ms);
  EXPECT_EQ(TextOf("Success/Entry1"), "127");
  EXPECT_EQ(TextOf("Success/Entry2"), "2");
  const double shown = NumberOn("Success/Entry0");
  const Gain gain = Take("Success/Double");
  // Doubling the shown amount doubles its rounding error too, hence the tolerance of 2.
  EXPECT_NEAR(gain.cash, 2 * shown, 2);
  EXPECT_EQ(gain.gold, 254);
  EXPECT_TRUE(gain.box);
}

TEST_F(EggGamePlay, AReviveReplaysTheRoundAndLeavingPaysNothing) {
  Start();
  int won = 0;
  while (Pick()) ++won;
  // The first bomb comes after five or nine wins, so the tests that win only three rounds do not
  // meet one.
  ASSERT_THAT(won, testing::AnyOf(5, 9));
  const std::string atStake = TextOf("Failure/Entry1");
  EXPECT_FALSE(CanTap("CashOut"));
  Tap("Failure/Revive");
  EXPECT_EQ(TextOf("Totals/Gold"), atStake);
  EXPECT_EQ(SpriteOf(fmt::format("Progress/Dot[{}]", won)), "progress_dot");

  while (Pick()) continue;
  const auto gold = Gold();
  // The city goes on earning, so the test asks only that no single payment is as large as the cash
  // at stake.
  EXPECT_LT(Take("Failure/Leave").cash, Income(500));
  ComeBackAfter(0s);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(EggGamePlay, AFingerThatRestsOnAnEggThroughABombPicksNothing) {
  Start();
  Win(5);
  // Each pass picks one egg and rests the finger on another for the whole reveal, until a bomb
  // turns up. The held egg must still be whole afterwards.
  while (!IsShown("Results/Failure")) {
    RunUntil([] { return CanTap("CashOut"); });
    Tap("Board/Egg[6]/Intact");
    Hold("Board/Egg[0]/Intact", 1500ms);
  }
  Wait(1s);
  EXPECT_TRUE(IsShown("Board/Egg[0]/Intact"));
}

TEST_F(EggGamePlay, QuittingOnTheCashOutPaysItOnce) {
  Start();
  Win(3);
  CashOut();
  const auto gold = Gold();
  // The prize is added in advance. The tolerance covers what the city earns in the meantime.
  const double cash = Cash() + Income(500);
  ComeBackAfter(0s);
  EXPECT_EQ(Gold(), gold + 3);
  EXPECT_NEAR(Cash(), cash, Income(100));
}

TEST_F(EggGamePlay, AKillRightAfterAStartDoesNotGiveTheStartBack) {
  Start();
  KillAndComeBack();
  OpenFromMainScreen("EggFrenzyBtn");
  // The free start was used up before the kill and must stay so; the same goes for the offer
  // below.
  EXPECT_FALSE(CanTap("EggFrenzyView/Start"));
  EXPECT_EQ(TextOf("StartsLeft"), "Left today: 5");

  Start("OfferStart");
  KillAndComeBack();
  OpenFromMainScreen("EggFrenzyBtn");
  EXPECT_EQ(TextOf("StartsLeft"), "Left today: 4");
}

TEST_F(EggGamePlay, AKillOnTheCashOutAfterASavePaysItOnceAtTheNextStart) {
  Start();
  Win(3);
  CashOut();
  const auto gold = Gold();
  const double cash = Cash() + Income(500);
  // A kill runs no quit hooks, so the wait lets an automatic save store the open cash-out first.
  Wait(CustomPlayerPrefes::AUTO_SAVE_TO_DISK_INTERVAL * 1s + 1s);
  KillAndComeBack();
  // A second return, to show that the prize is not paid again.
  ComeBackAfter(0s);
  EXPECT_EQ(Gold(), gold + 3);
  EXPECT_NEAR(Cash(), cash, Income(100));
}

TEST_F(EggGamePlay, StartsAreLimitedByAQuarterOfAnHourAndByFiveOffersADay) {
  // A game cashed out without a pick has no rewards to show, but it still uses up a start.
  const auto playEmptyGame = [this](const std::string& button) {
    Start(button);
    CashOut();
    EXPECT_FALSE(IsShown("Success/Entry0") || IsShown("Success/Entry1") || IsShown("Success/Entry2"));
    Tap("Success/Take");
    OpenFromMainScreen("EggFrenzyBtn");
  };
  playEmptyGame("Start");
  for (int left = 5; left > 0; --left) {
    EXPECT_EQ(TextOf("StartsLeft"), fmt::format("Left today: {}", left));
    playEmptyGame("OfferStart");
  }
  // The quarter of an hour has already run for some seconds.
  EXPECT_THAT(TextOf("EggFrenzyView/Wait"), testing::StartsWith("00:14:"));
  EXPECT_FALSE(CanTap("EggFrenzyView/Start") || CanTap("OfferStart"));

  MoveClock(15h);
  Wait(1100ms);
  EXPECT_TRUE(CanTap("EggFrenzyView/Start"));
  EXPECT_FALSE(IsShown("EggFrenzyView/Wait") || CanTap("OfferStart"));
  Tap("EggFrenzyView/Close");
  // The free start came back in the open window, but the new day's offers appear only when it is
  // opened again.
  OpenFromMainScreen("EggFrenzyBtn");
  EXPECT_TRUE(CanTap("OfferStart"));
}

}  // namespace
}  // namespace seafront
