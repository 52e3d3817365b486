/*
 * Checks that bought cash boxes and the start of the limited offer survive a restart. Both tests
 * act through the managers, restart on the same host and read the state back, with the fake clock
 * moved by hand for the offer.
 */
#include "services/shop/ShopManager.h"

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageSubscription.h"
#include "core/wallet/GameDataManager.h"
#include "services/shop/ToyLimitTimeManager.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using ShopManagerTest = RunTest;

TEST_F(ShopManagerTest, CashBoxesAreBoughtKeptAndUsedOneAtATime) {
  GameDataManager::Instance().SetGlodBrickCount(20);
  EXPECT_TRUE(InstanceManager::ShopManager().BuyCashBox(2, 20));
  // The first purchase spent all 20 gold bricks, so even a price of 1 is refused.
  EXPECT_FALSE(InstanceManager::ShopManager().BuyCashBox(3, 1));
  InstanceManager::ShopManager().BuyLimitPackageAddCashBox(2, 2);
  Restart();

  ShopManager& shop = InstanceManager::ShopManager();
  EXPECT_EQ(GameDataManager::Instance().GlodBrickCount(), 0);
  // One box bought for gold and two from the limited package make three.
  EXPECT_EQ(shop.GetUseNum(2), "x 3");
  EXPECT_FALSE(shop.IsCanShowUseBtn(3));

  BigNumber announced;
  // The handler writes to the variable above, which is declared first and so outlives the
  // subscription.
  const MessageSubscription effect({MessageName::UseCashBoxAction},
                                   [&](const MessageBody& body) { announced = body.Get<BigNumber>(0); });
  shop.UseCashBox(2, BigNumber(250));
  EXPECT_EQ(shop.GetUseNum(2), "x 2");
  EXPECT_EQ(GameDataManager::Instance().CashCount().ToString(), "250");
  EXPECT_EQ(announced.ToString(), "250");
}

TEST_F(ShopManagerTest, TheLimitedPackRunsOnceFromItsFirstShowing) {
  const std::chrono::seconds offer(CsvReaderManager::Instance().ChestPackageConfigModelDic().at("5002").LimitedTime);
  InstanceManager::ShopManager();
  // Time that passes before the offer is first asked for does not shorten it, even when it is
  // twice the offer's length.
  host.clock.now += 2 * offer;
  EXPECT_EQ(InstanceManager::ToyLimitTimeManager().RemainingSeconds(), offer.count());

  host.clock.now += offer - std::chrono::seconds(1);
  Restart();
  EXPECT_FALSE(InstanceManager::ToyLimitTimeManager().IsExpire());
  // This second brings the time since the first showing to exactly the offer's length, which
  // already counts as expired.
  host.clock.now += std::chrono::seconds(1);
  EXPECT_TRUE(InstanceManager::ToyLimitTimeManager().IsExpire());
}

}  // namespace
}  // namespace seafront
