/*
 * Checks three timed buffs against short durations from an overridden config table. The building
 * speed-up and fast-through count calls of UpdateShowState, so a loop of calls is their clock. The
 * VIP buff compares a saved start with the host's clock, so its tests move that clock, restart,
 * and check that neither way lengthens the time that was bought.
 */
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/vip/VIPPublicizeManager.h"
#include "support/MessageLog.h"
#include "support/RunTest.h"

namespace seafront {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TimedBuffs : public RunTest {
 protected:
  TimedBuffs() {
    // Values are read from the third line on; the line with the dash stands where a table has its
    // second heading. This must be set before a manager first reads the config.
    host.resources.Override("CSV/base_config.csv",
                            "config_name,value\n-\nbuilding_speed_up_cd,3\nbuilding_speed_up_duration,2\n"
                            "building_speed_up_multi,4\nfast_through_toll_time,2\nvip_activity_multi,2.5\n"
                            "vip_activity_add_once,1800\nvip_activity_add_max,3600");
  }

  static VIPPublicizeManager& Vip() { return InstanceManager::VIPPublicizeManager(); }

  /// A letter for each tick: the offer is shown, the buff runs, or neither.
  static std::string SpeedUpTicks(int count) {
    auto& speedUp = InstanceManager::BuildingSpeedUpManager();
    std::string states;
    for (int tick = 0; tick < count; ++tick) {
      speedUp.UpdateShowState();
      // The state is read after the tick, so the moment between FireBuff() and the first tick
      // leaves no letter. An offer wins over a running buff.
      states += speedUp.IsShowEntrance() ? 'O' : speedUp.BuffMulti() == 4 ? 'B' : '.';
    }
    return states;
  }
};

TEST_F(TimedBuffs, TheSpeedUpWaitsOffersAndRuns) {
  auto& speedUp = InstanceManager::BuildingSpeedUpManager();
  EXPECT_EQ(SpeedUpTicks(5), ".....");
  speedUp.Start();
  // With a wait of 3, three ticks pass and the offer then stays until it is answered. Giving it up
  // starts the same wait again.
  EXPECT_EQ(SpeedUpTicks(6), "...OOO");
  speedUp.GiveUpChance();
  EXPECT_EQ(SpeedUpTicks(4), "...O");
  speedUp.FireBuff();
  EXPECT_EQ(SpeedUpTicks(7), "B.....O");

  speedUp.FireBuff();
  speedUp.CityReset();
  EXPECT_EQ(speedUp.BuffMulti(), 1);
}

TEST_F(TimedBuffs, FastThroughEndsOnTheTickAfterItShowedZero) {
  auto& buff = InstanceManager::FastThroughManager();
  MessageLog messages{MessageName::FastThroughStateChangeAction, MessageName::FastThroughEffectChangeAction};
  buff.FireBuff();
  buff.UpdateShowState();
  EXPECT_EQ(buff.FunctionDuration(), 2) << "it does not count before it is started";

  buff.Start();
  buff.UpdateShowState();
  buff.UpdateShowState();
  // Two ticks took the duration from 2 to 0, yet the buff is still open; the third ends it. The
  // fourth must add no message to the list below.
  EXPECT_TRUE(buff.OpenBufferTimer());
  buff.UpdateShowState();
  buff.UpdateShowState();
  EXPECT_THAT(messages.Take(), ElementsAre("FastThroughStateChangeAction", "FastThroughEffectChangeAction true",
                                           "FastThroughStateChangeAction", "FastThroughEffectChangeAction false"));
}

TEST_F(TimedBuffs, VipTimeAddsUpAndRestartsAtTheCap) {
  const auto start = TimeUtils::GetCurrentUTSeconds();
  Vip().FireBuff();
  host.clock.now += 10s;
  Vip().FireBuff();
  // 1800 + 1800 reaches the cap of 3600 and the start stays that of the first purchase, so 3590
  // seconds are left.
  EXPECT_EQ(
      CommonDataHandler::Instance().VIPPublicizeData(),
      fmt::format(R"({{"LastTakeEffectTimetemp":{},"Duration":3600,"EffectAmount":0,"LastChoicPropsDays":0}})", start));
  Vip().FireBuff();
  // A third purchase cannot raise the duration, so it moves the start to now and the full 3600 are
  // left.
  EXPECT_EQ(Vip().CurrentLastTime(), 3600);

  Restart();
  MessageLog messages{MessageName::VIPPublicizeStateChangeAction};
  host.clock.now += 3599s;
  EXPECT_EQ(Vip().CurrentIncomeRewardMulti(), 2.5);
  host.clock.now += 1s;
  // The multiplier falls by the clock alone, before UpdateState() has noticed the end. The two
  // updates that follow announce it once.
  EXPECT_EQ(Vip().CurrentIncomeRewardMulti(), 1);
  Vip().UpdateState();
  Vip().UpdateState();
  Vip().FireBuff();
  EXPECT_EQ(Vip().CurrentLastTime(), 1800);
  EXPECT_THAT(messages.Take(),
              ElementsAre("VIPPublicizeStateChangeAction false", "VIPPublicizeStateChangeAction true"));
}

TEST_F(TimedBuffs, AClockSetBackNeverLengthensTheVipTime) {
  constexpr auto kAhead = 180 * 24h;
  host.clock.now += kAhead;
  Restart();
  Vip().FireBuff();
  Vip().FireBuff();
  host.clock.now += 2h;
  Vip().UpdateState();
  ASSERT_FALSE(Vip().IsBuffAvaliableState());

  host.clock.now -= kAhead + 2h;
  Restart();
  // The saved start now lies 180 days ahead, so start plus duration minus now would give 180 days
  // and an hour.
  EXPECT_EQ(Vip().CurrentLastTime(), 3600) << "no more than was bought";
  host.clock.now += 600s;
  Vip().UpdateState();
  EXPECT_EQ(Vip().CurrentLastTime(), 3000);
  // Without correction the hour set back would turn 3000 seconds into 6600. The restart below
  // shows that the corrected time is saved too.
  host.clock.now -= 1h;
  Vip().UpdateState();
  EXPECT_EQ(Vip().CurrentLastTime(), 3000);
  Restart();
  EXPECT_EQ(Vip().CurrentLastTime(), 3000);
  host.clock.now += 3000s;
  EXPECT_FALSE(Vip().IsBuffAvaliableState());
}

}  // namespace

}  // namespace seafront
