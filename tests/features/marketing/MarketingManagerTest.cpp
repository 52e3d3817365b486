/*
 * Checks campaigns, which multiply the number of cars for a limited time, and the billboard, whose
 * level sets the number they multiply. A purchase saves its type and time; UpdateState then
 * compares that with the host's clock and ends the campaign. The tests move the clock both ways
 * and restart, since the time left must survive both without growing.
 */
#include "features/marketing/MarketingManager.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "support/MessageLog.h"
#include "support/RunTest.h"

namespace seafront {

namespace {

using namespace std::chrono_literals;

class MarketingRules : public RunTest {
 protected:
  MarketingRules() {
    // The columns after the type are the car multiplier, the seconds it runs, the prices and the
    // kind of payment: 1 takes cash, 0 nothing and 2 gold.
    host.resources.Override("CSV/marketing_config.csv",
                            "ad_type,ad_vistor,ad_peroid,ad_price_multi,cost_type\n-\n"
                            "1,1.5,60,2#2,1\n2,2,30,,0\n3,3,90,10#20,2");
    host.resources.Override("CSV/billboard_config.csv",
                            "billboard_level,billboard_car_get,billboard_upgrade_cost\n-\n1,4,100\n2,6,900");
  }

  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }
  static MarketingManager& Market() { return InstanceManager::MarketingManager(); }

  void TickAfter(std::chrono::seconds wait) {
    host.clock.now += wait;
    Market().UpdateState();
  }
};

TEST_F(MarketingRules, ACampaignRunsAcrossARestartAndEndsOnTheTickAfterItsPeriod) {
  Market().Purchase(2, false);
  EXPECT_EQ(Saved().MarketingData(),
            fmt::format(R"({{"Type":2,"PurchaseTime":{}}})", TimeUtils::GetCurrentUTSeconds()));

  Restart();
  TickAfter(10s);
  EXPECT_EQ(Market().LastTime(), 20);
  MessageLog messages{MessageName::MarketingStateChangeAction};
  TickAfter(20s);
  EXPECT_EQ(Market().LastTime(), 0);
  // No time is left, but the effect holds until the next tick: 4 cars * 2 = 8. The tick after the
  // end must not announce it again.
  EXPECT_EQ(Market().GetCarRefrashData(), 8);
  TickAfter(1s);
  TickAfter(1s);
  EXPECT_EQ(Market().GetCarRefrashData(), 4);
  EXPECT_EQ(messages.Take().size(), 1U);
}

TEST_F(MarketingRules, AClockSetBackNeverLengthensACampaign) {
  constexpr auto kAhead = 180 * 24h;
  host.clock.now += kAhead;
  Market().Purchase(2, false);
  host.clock.now -= kAhead;
  Restart();
  Market().UpdateState();
  // The purchase lies 180 days ahead, so the time left is held at the campaign's own 30 seconds.
  EXPECT_EQ(Market().LastTime(), 30) << "no more than was bought";
  TickAfter(10s);
  EXPECT_EQ(Market().LastTime(), 20);
  host.clock.now -= 1h;
  Market().UpdateState();
  EXPECT_EQ(Market().LastTime(), 20) << "an hour set back adds no hour";
  TickAfter(1s);
  EXPECT_EQ(Market().LastTime(), 19);
  Restart();
  // This is the first tick after the restart: 19 seconds were left and 20 have passed, so the
  // campaign is over.
  TickAfter(20s);
  EXPECT_EQ(Market().GetCarRefrashData(), 4);
}

TEST_F(MarketingRules, ACampaignBoughtAfterTheClockCameBackRunsItsWholePeriod) {
  constexpr auto kAhead = 180 * 24h;
  host.clock.now += kAhead;
  Market().Purchase(2, false);
  TickAfter(31s);
  ASSERT_FALSE(Market().IsBuffState());
  host.clock.now -= kAhead;
  // There is no tick between setting the clock back and buying, so the new campaign must not be
  // measured against the last time seen, 180 days ahead.
  Market().Purchase(2, false);
  TickAfter(1s);
  EXPECT_EQ(Market().LastTime(), 29) << "the clock set back before this campaign was bought";
  EXPECT_EQ(Market().GetCarRefrashData(), 8);
}

TEST_F(MarketingRules, EachKindOfCampaignTakesItsOwnPriceOrDoesNotStart) {
  Market().Purchase(1, false);
  Market().Purchase(3, false);
  EXPECT_FALSE(Market().IsBuffState());

  // Exactly the price, so a rest of 0 proves the amount. For gold the price is the first of the
  // two numbers, 10.
  Saved().SetCash(InstanceManager::BuildingManager().GetAllBuildingIncome(60).Multiply(2));
  Market().Purchase(1, false);
  EXPECT_EQ(Saved().Cash().CurrentDoubleNumber(), 0);
  EXPECT_EQ(Market().GetCarRefrashData(), 6);

  Saved().SetGoldBrick(10);
  Market().Purchase(3, false);
  EXPECT_EQ(Saved().GoldBrick(), 0);
  // The cash campaign was still running; the new one replaces it with its own 90 seconds and does
  // not add to its 60.
  EXPECT_EQ(Market().LastTime(), 90);
}

TEST_F(MarketingRules, TheBillboardRisesToTheLastRowAndFallsWithTheCity) {
  Saved().SetCash(BigNumber(1100));
  int bought = 0;
  // The first tap costs 100. The second could pay the 900 of level 2, but that is the last row, so
  // nothing is taken and the callback stays silent.
  for (int tap = 0; tap < 2; ++tap) Market().UpgradeBillboard([&bought](bool) { ++bought; });
  EXPECT_EQ(bought, 1);
  EXPECT_NEAR(Saved().Cash().CurrentDoubleNumber(), 1000, 1e-9);

  Restart();
  Market().Purchase(2, false);
  // Level 2 gives 6 cars, doubled to 12. Resetting the city returns to 4 cars but leaves the
  // campaign running, hence 8.
  EXPECT_EQ(Market().GetCarRefrashData(), 12);
  Market().RestCity();
  EXPECT_EQ(Market().GetCarRefrashData(), 8);
}

TEST_F(MarketingRules, AnOlderSaveHandsItsHotelLevelToTheBillboardOnce) {
  Saved().SetIsUpgradeUser(true);
  Saved().SetHotelData(R"({"Level":5})");
  Saved().SetMarketingData(R"({"Type":9,"PurchaseTime":1})");
  EXPECT_EQ(Market().CurrentBillboardLevel(), 5);
  // Level 5 lies beyond the table and uses its last row. The saved campaign type 9 has no row, so
  // it multiplies nothing.
  EXPECT_EQ(Market().GetCarRefrashData(), 6);

  Market().RestCity();
  Restart();
  EXPECT_EQ(Market().CurrentBillboardLevel(), 1);
}

}  // namespace

}  // namespace seafront
