/*
 * Checks the daily allowances, draw chances and check-in calendar against a clock that the tests
 * move by hand. Taking something records a checkpoint; the matching Update call, made when a
 * window opens, compares it with the current time and renews what is due. Moving the clock alone
 * therefore renews no allowance, and the tests look both before and after the update. Restarts in
 * between prove that the checkpoints are saved.
 */
#include "features/daily/GeneralRewardManager.h"

#include <map>

#include "core/save/CommonDataHandler.h"
#include "support/RunTest.h"

namespace seafront {

namespace {

using namespace std::chrono_literals;

class DailyCounters : public RunTest {
 protected:
  static GeneralRewardManager& Daily() { return GeneralRewardManager::Instance(); }
  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }

  // The check-in has its own update call, which is left out here.
  static void OpenAllWindows() {
    Daily().UpdateRouletteCheckpoints();
    Daily().UpdateEggFrenzyCheckpoints();
    Daily().UpdateVIPPublicizeCheckpoints();
  }
};

TEST_F(DailyCounters, AllowancesRenewWhenAWindowOpensOnANewUtcDay) {
  // One second before midnight UTC, so that two seconds later it is a new day.
  host.clock.now = std::chrono::floor<std::chrono::days>(host.clock.now) + 24h - 1s;
  for (int taken = 0; taken < 6; ++taken) {
    ASSERT_TRUE(Daily().AllowDailyRouletteSpin() && Daily().AllowVIPPublicizeBonus());
    Daily().SetRouletteCheckpoint();
    Daily().SetVIPPublicizeCheckpoint();
    // The first start is a free one and the other five pass true; only those five appear in the
    // count below.
    Daily().StartEggFrenzy(taken > 0);
  }
  Daily().ClaimRouletteBonus();
  Daily().SetSubscriptionRewardCheckpoint();

  Restart();
  OpenAllWindows();
  EXPECT_FALSE(Daily().AllowSubscriptionReward());
  host.clock.now += 2s;
  // It is a new day, but no window has been opened, so the six used turns still block the seventh.
  EXPECT_FALSE(Daily().AllowDailyRouletteSpin() || Daily().AllowVIPPublicizeBonus());
  EXPECT_EQ(Saved().EggFrenzyCount(), 5);
  // Seconds since the free start: one to midnight and one after it.
  EXPECT_EQ(Daily().GetEggFrenzyNormalDuration(), 2);

  OpenAllWindows();
  EXPECT_TRUE(Daily().AllowDailyRouletteSpin() && Daily().AllowVIPPublicizeBonus() &&
              Daily().AllowSubscriptionReward());
  EXPECT_FALSE(Saved().DailyRouletteBonus());
  EXPECT_EQ(Saved().EggFrenzyCount(), 0);
}

TEST_F(DailyCounters, DrawsFollowTheirChances) {
  host.resources.Override("CSV/roulette_config.csv", "reward_id,prob\n-\n1,60\n2,0\n3,30");
  std::map<int, int> slots;
  std::map<int, int> safeEggs;
  for (int draw = 0; draw < 2000; ++draw) {
    // The result is the row's position from 0, not its reward_id. The chances sum to 90, so the
    // remaining 10 percent, about 200 of 2000, yields -1.
    ++slots[Daily().GetRandomRouletteReward()];
    // Counts the draws that return true: all in round 4, about a fifth in round 5 and a twentieth
    // in round 9.
    for (const int round : {4, 5, 9}) safeEggs[round] += Daily().TestEggBomb(round);
  }
  EXPECT_NEAR(slots[0], 1200, 80);
  EXPECT_EQ(slots[1], 0);
  EXPECT_NEAR(slots[-1], 200, 60);
  EXPECT_EQ(safeEggs[4], 2000);
  EXPECT_NEAR(safeEggs[5], 400, 70);
  EXPECT_NEAR(safeEggs[9], 100, 40);
}

TEST_F(DailyCounters, TheCheckInOffersMissedDaysAndFreesEachSlotAfterAWeek) {
  Daily().UpdateDailyCheckCheckpoints();
  EXPECT_TRUE(Daily().ShouldOpenDailyCheckView());
  Daily().SetDailyCheckCheckpoint(0, true);
  EXPECT_FALSE(Daily().ShouldOpenDailyCheckView());

  host.clock.now += 48h;
  EXPECT_EQ(Daily().GetDailyCheckToday(), 2);
  Daily().SetDailyCheckCheckpoint(2, true);
  // Day 2 is claimed but day 1 was passed over, and that alone keeps the view opening.
  EXPECT_EQ(Daily().GetFirstMissedDay(), 1);
  EXPECT_TRUE(Daily().ShouldOpenDailyCheckView());
  Daily().SetDailyCheckCheckpoint(1, true);
  EXPECT_FALSE(Daily().ShouldOpenDailyCheckView());

  Restart();
  // 48 hours plus this is one second short of seven days since slot 0 was claimed. Slots 1 and 2
  // were claimed two days later, so they stay taken at the end.
  host.clock.now += 5 * 24h - 1s;
  Daily().UpdateDailyCheckCheckpoints();
  EXPECT_FALSE(Daily().ShouldOpenDailyCheckView());
  host.clock.now += 1s;
  Daily().UpdateDailyCheckCheckpoints();
  EXPECT_THAT(Saved().DailyCheckRecords(), testing::ElementsAre(false, true, true, false, false, false, false));
}

TEST_F(DailyCounters, AClockThatRanAheadAndCameBackKeepsNoWindowAwayLongerThanItsCycle) {
  constexpr auto kAhead = 180 * 24h;
  host.clock.now += kAhead;
  Daily().UpdateDailyCheckCheckpoints();
  Daily().SetDailyCheckCheckpoint(0, true);
  Daily().StartEggFrenzy(false);
  for (int spin = 0; spin < 6; ++spin) Daily().SetRouletteCheckpoint();

  Restart();
  // The checkpoints now lie 180 days in the future, where a plain difference would be about minus
  // 15.5 million seconds and block for as long.
  host.clock.now -= kAhead;
  Daily().UpdateDailyCheckCheckpoints();
  EXPECT_FALSE(Daily().ShouldOpenDailyCheckView()) << "the day claimed ahead of the clock is today's";
  EXPECT_EQ(Daily().GetEggFrenzyNormalDuration(), 0) << "the next free start is a quarter of an hour away";
  OpenAllWindows();
  EXPECT_TRUE(Daily().AllowDailyRouletteSpin());

  host.clock.now += 901s;
  // Time is counted from the moment the clock came back, so 901 seconds pass the 900 of the
  // quarter hour.
  EXPECT_EQ(Daily().GetEggFrenzyNormalDuration(), 901);
  host.clock.now += 24h;
  Daily().UpdateDailyCheckCheckpoints();
  EXPECT_EQ(Daily().GetDailyCheckToday(), 1);
  EXPECT_TRUE(Daily().ShouldOpenDailyCheckView());
}

}  // namespace

}  // namespace seafront
