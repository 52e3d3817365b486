/*
 * Checks the small helpers for time texts, calendar days, countdown labels, random draws and
 * version numbers. Most cases are fixed inputs with exact outputs. The draws are repeated
 * thousands of times and judged by the set of results or by a share with a tolerance.
 */
#include <set>

#include "core/time/TimeUtils.h"
#include "core/time/Timer.h"
#include "core/utils/RandomUtils.h"
#include "core/utils/VersionUtils.h"
#include "platform/widgets/Label.h"
#include "support/RunTest.h"
#include "support/StageTest.h"

namespace seafront {
namespace {

using Utilities = RunTest;

TEST(Countdowns, ShowWholeSecondsInTwoDigitFields) {
  // 90061 is 25 * 3600 + 60 + 1. Hours run on past a day here, while the day format splits the
  // same number into 1d 1h 1m and drops the second.
  EXPECT_EQ(TimeUtils::GetTimeHour(90061, true), "25h 01m 01s");
  EXPECT_EQ(TimeUtils::GetTimeHour(360000, false), "100:00:00");
  EXPECT_EQ(TimeUtils::GetTimeDayWithFlag(90061).answer, "01d 01h 01m");
  EXPECT_FALSE(TimeUtils::GetTimeDayWithFlag(86399).hasDays);
  EXPECT_EQ(TimeUtils::GetTimeDay(59.9), "00m 59s");
  // 59.9 is cut to 59, but a value this close to the next second counts as that second.
  EXPECT_EQ(TimeUtils::GetTimeDay(59.9996), "01m 00s");
  EXPECT_EQ(TimeUtils::GetTimeByTwoDisplay(-5), "00:00");
  EXPECT_EQ(TimeUtils::GetTimeByTwoDisplay(88200), "24:30:00");
  EXPECT_TRUE(TimeUtils::IsSameDay(86399, 0));
  EXPECT_FALSE(TimeUtils::IsSameDay(86400, 86399));
  EXPECT_EQ(TimeUtils::GetDaTimeDate(86400), 19700102);
}

TEST_F(Utilities, UtcMillisecondsIgnoreTheTimeZone) {
  const std::int64_t now = TimeUtils::GetCurrentUTCMilliSeconds();
  host.clock.offset = -10h;
  EXPECT_EQ(TimeUtils::GetCurrentUTCMilliSeconds(), now);
  EXPECT_EQ(TimeUtils::GetUTCMilliSecondsByDateTime(TimeUtils::LocalNow()), now);
  // Taking 1 from a yyyymmdd number gives the day before only within a month, so the fixture's
  // clock must stand before 10:00 UTC and not on the first.
  EXPECT_EQ(TimeUtils::LocalDate(), TimeUtils::GetDaTimeDate(now / 1000) - 1);
}

TEST_F(StageTest, ATimerCountsDownAndEndsOnce) {
  Node& clock = Show(R"(<Label name="Clock"/>)").At("Clock");
  int ends = 0;
  Timer& timer = clock.Add<Timer>();
  timer.onCountdownEnd = [&ends] { ++ends; };
  timer.Init(TimeUtils::GetCurrentUTSeconds() + 3);
  EXPECT_EQ(TextOf("Clock"), "00h 00m 03s");
  // Waits twice the span, so a timer that ran below zero or ended again would show.
  Wait(6s);
  EXPECT_EQ(TextOf("Clock"), "00h 00m 00s");
  EXPECT_EQ(ends, 1);
}

TEST_F(Utilities, DrawsWithinOneInstantAreIndependent) {
  std::set<int> numbers;
  std::set<std::vector<int>> orders;
  int lightWins = 0;
  // The clock stands still during the loop, so a generator seeded from the time at each call would
  // repeat itself.
  for (int i = 0; i < 4000; ++i) {
    numbers.insert(RandomUtils::GetRandomNumber(10, 20));
    // A fresh list per pass makes the six orders, 3 * 2 * 1, come from single shuffles and not
    // from shuffling on.
    std::vector list{1, 2, 3};
    orders.insert(RandomUtils::ListRandom(list));
    lightWins += RandomUtils::GetRandomListByWeight({{25, 1}, {75, 0}});
  }
  EXPECT_THAT(numbers, testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
  EXPECT_EQ(orders.size(), 6U);
  // A plain weighted pick would give 25 / 100 = 0.25; the expected share is about half of that.
  EXPECT_NEAR(lightWins / 4000.0, 0.13, 0.02) << "less than its share of the weight";
  EXPECT_ANY_THROW(RandomUtils::GetRandomListByWeight({}));
  EXPECT_ANY_THROW(RandomUtils::GetRamdomInList(std::vector<int>()));
}

TEST(Reweighting, MultipliesTheShareOfTheListedEntries) {
  const auto weights = [](std::vector<RandomObject> list, const std::vector<int>& positions) {
    std::vector<int> result;
    for (const auto& entry : RandomUtils::GetWeightByEffect(std::move(list), 1.5, positions)) {
      result.push_back(entry.Weight());
    }
    return result;
  };
  // Entry 2 holds 2 of 4, a share of 0.5, and 0.5 * 1.5 = 0.75 becomes 75000 of 100000. The other
  // 25000 is split 1 to 1. In the next case a share of 0 stays 0.
  EXPECT_THAT(weights({{1, 0}, {1, 1}, {2, 2}}, {2}), testing::ElementsAre(12500, 12500, 75000));
  EXPECT_THAT(weights({{4, 0}, {0, 1}}, {1}), testing::ElementsAre(100000, 0));
}

TEST(Versions, CompareByWeightAndGarbageIsNeverAnUpgrade) {
  EXPECT_TRUE(VersionUtils::IsUpgradeVersion("2.2.10", "2.2.9"));
  // The parts are summed by weight, so a last part of 100 is enough to make up for one step of the
  // middle part.
  EXPECT_FALSE(VersionUtils::IsUpgradeVersion("2.3.0", "2.2.100"));
  EXPECT_TRUE(VersionUtils::IsNeedHandleCityId("2.2.9"));
  EXPECT_FALSE(VersionUtils::IsNeedHandleCityId("2.3.0"));
  // The last text has three numeric parts, but the first exceeds a 32-bit int.
  for (const char* garbage : {"", "1.x.0", "..", "99999999999.0.0"}) {
    EXPECT_FALSE(VersionUtils::IsUpgradeVersion("2.3.0", garbage)) << garbage;
    EXPECT_FALSE(VersionUtils::IsNeedHandleCityId(garbage)) << garbage;
  }
  EXPECT_FALSE(VersionUtils::IsNeedHandleCityId("1.2"));
}

}  // namespace
}  // namespace seafront
