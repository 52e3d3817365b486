/*
 * Plays a city through one reset against a two-row table that the fixture lays over the configured
 * one. A reset is refused at the start, then the test unlocks things, sets the cash it needs and
 * resets. Restart comes before the last checks, so they see what a new run makes of the saved
 * data. Cash, buildings, blocks and the billboard start over, while the gold bricks stay.
 */
#include "screens/reset/ResetManager.h"

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/marketing/MarketingManager.h"
#include "support/MessageLog.h"
#include "support/WindowTest.h"

namespace seafront {

namespace {

class CityResetRules : public WindowTest {
 protected:
  CityResetRules() {
    host.resources.Override("CSV/reset_config.csv",
                            "reset_id,reset_multi,reset_cost_num,reset_money\n-\n1,7,5#2,30#0\n2,4,1#0,2#1");
  }

  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }
  static ResetManager& Reset() { return InstanceManager::ResetManager(); }

  // The callback writes to a local by reference, so it has to run before FireReset returns. If it
  // is not called, the answer is false.
  static bool TryReset() {
    bool happened = false;
    Reset().FireReset([&happened](bool result) { happened = result; });
    return happened;
  }
};

TEST_F(CityResetRules, TradesTheCityForAMultiplierAndKeepsTheGold) {
  Reset().SendOriginValue();
  EXPECT_EQ(Saved().Cash(), BigNumber(30));
  EXPECT_GT(Saved().GoldBrick(), 0);
  EXPECT_EQ(Reset().CurrentBuffMult(), 1) << "whatever the first row says";
  EXPECT_FALSE(TryReset());

  auto& buildings = InstanceManager::BuildingManager();
  const double firstPrice = buildings.GetBuildingPrice(BuildingType::Restaurant).CurrentDoubleNumber();
  Saved().SetCash(BigNumber(1, 3));
  Saved().SetGoldBrick(3);
  buildings.UnlockBuilding(BuildingType::Bar);
  InstanceManager::MarketingManager().UpgradeBillboard();
  InstanceManager::CityManager().UnlockNewBlock();
  // Cash is set again after the purchases, to exactly the first row's cost of 5#2.
  Saved().SetCash(BigNumber(5, 2));
  MessageLog messages{MessageName::ResetAction};
  ASSERT_TRUE(TryReset());
  EXPECT_EQ(messages.Take().size(), 1U);

  Restart();
  EXPECT_EQ(Saved().Cash(), BigNumber(2000));
  EXPECT_EQ(Saved().GoldBrick(), 3);
  EXPECT_THAT(Saved().UnlockedCityIdList(), testing::ElementsAre(1));
  EXPECT_EQ(InstanceManager::BuildingManager().GetUnlockedCount(), 1);
  EXPECT_EQ(InstanceManager::MarketingManager().CurrentBillboardLevel(), 1);
  // The factor 4 is the second row's reset_multi, just as the 2000 above is its reset_money 2#1, 2
  // times 1000.
  EXPECT_DOUBLE_EQ(InstanceManager::BuildingManager().GetBuildingPrice(BuildingType::Restaurant).CurrentDoubleNumber(),
                   4 * firstPrice);
  EXPECT_FALSE(TryReset()) << "this is the highest level";
}

}  // namespace

}  // namespace seafront
