/*
 * Drives the developer window as a player would, by typing into its rows and tapping its buttons,
 * and reads the effect from the managers and the wallet. `Start` brings up a city and opens the
 * window; `Enter` fills one row and saves it. The building row closes the window, so a test then
 * needs `OpenTools` before its next tap. The longer tests let the game run until a log line or the
 * last walker shows that the work is done.
 */
#include <set>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/visitors/PeopleManager.h"
#include "city/visitors/survey/TestWalker.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/toys/ToyManager.h"
#include "platform/controls/TextInput.h"
#include "platform/storage/Files.h"
#include "support/CityState.h"
#include "support/MessageLog.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

class DeveloperTools : public Play {
 protected:
  void Start() {
    StartInCity(*this);
    Wait(1s);
    OpenTools();
  }

  void OpenTools() {
    Wait(300ms);
    GameUIUtils::ShowWindow(WindowID::GameTestView);
    Wait(400ms);
  }

  void Enter(const std::string& row, const std::string& text) {
    // Emptied first, since one test enters several texts into the same row and the last one must
    // not remain in front of the next.
    At("GameTestView/" + row + "/Input").Get<TextInput>().SetValue("");
    Type("GameTestView/" + row + "/Input", text);
    Tap("GameTestView/" + row + "/Save");
  }

  static bool IsAtTopLevel(BuildingType type) {
    constexpr int kDeveloperLevel = 5000;
    return InstanceManager::BuildingManager().GetBuildingData(type).Level == kDeveloperLevel;
  }

  static int ToyLevel() { return InstanceManager::ToyManager().GetBaseToySaveModelById("1")->CurrentLevel; }
};

TEST_F(DeveloperTools, TheWindowGrantsWhatIsTyped) {
  Start();
  const auto gold = Wallet().GlodBrickCount();
  // The part before `#` counts steps of a thousand: 3 gives 1000^3, so 2.5 becomes 2.5e9. The
  // tolerance of 1e6 leaves room for the cash from before and for income during the wait.
  Enter("Cash", "3#2.5");
  Enter("Gold", "120");
  Enter("Toy", "1#3");
  Wait(3s);
  EXPECT_NEAR(Wallet().CashCount().CurrentDoubleNumber(), 2.5e9, 1e6);
  EXPECT_EQ(Wallet().GlodBrickCount(), gold + 120);
  EXPECT_EQ(ToyLevel(), 3);

  Enter("Building", "1001");
  EXPECT_TRUE(IsAtTopLevel(BuildingType::Restaurant));
  EXPECT_FALSE(IsOpen(WindowID::GameTestView));
  OpenTools();
  Tap("GameTestView/MaxLevel");
  Wait(1s);
  EXPECT_TRUE(IsAtTopLevel(BuildingType::ScienceMuseum));
}

TEST_F(DeveloperTools, TextThatMakesNoSenseChangesNothing) {
  Start();
  const auto gold = Wallet().GlodBrickCount();
  MessageLog showers{MessageName::PlayCommonRewardAnimation};
  // Wrong in turn: no `#`, a unit that is no number, an empty amount, a negative one, a unit far
  // too large, and an amount beyond the range of a double.
  for (const char* text : {"5000000000", "x#1", "2#", "3#-4", "999999#1", "3#1e999"}) Enter("Cash", text);
  // 3000000000 is a whole number, but above 2147483647, the largest 32-bit signed int.
  for (const char* text : {"", "ten", "1.5", "-5", "3000000000"}) Enter("Gold", text);
  for (const char* text : {"1", "1#", "1#x", "1#-1", "1#99", "nobody#1"}) Enter("Toy", text);
  Enter("Building", "1001x");
  Wait(3s);
  EXPECT_THAT(showers.Take(), testing::IsEmpty());
  EXPECT_LT(Wallet().CashCount().CurrentDoubleNumber(), 1e6);
  EXPECT_EQ(Wallet().GlodBrickCount(), gold);
  EXPECT_EQ(ToyLevel(), 0);
  EXPECT_FALSE(IsAtTopLevel(BuildingType::Restaurant));
}

TEST_F(DeveloperTools, TheBalanceTestPlaysToTheNextBlockAndLogsUnderTheDataFolder) {
  Start();
  const std::filesystem::path log = host.device.info.dataFolder / "NumericalTestData.txt";
  // The old line must vanish: the expression below has to match the whole log, so a leftover would
  // fail it.
  Files::Replace(log, "an earlier run\n");
  Tap("GameTestView/Balance");
  EXPECT_TRUE(InstanceManager::HotelManager().IsHotelMaxLevel());
  EXPECT_TRUE(InstanceManager::MarketingManager().IsBillboardMaxLevel());

  // Each payment is a step of the test; a minute's income for each spares the wait.
  const auto logged = [&log] { return Files::Read(log).value_or(""); };
  RunUntil([&] {
    Wallet().GoodsChange(ItemType::Cash, InstanceManager::BuildingManager().GetAllBuildingIncome(60), true);
    return logged().find("CityId") != std::string::npos;
  });
  EXPECT_THAT(logged(), testing::MatchesRegex("(解锁建筑： 100[0-9] 时游戏已运行时长： [0-9:]+\n)+"
                                              "CityId:  2   解锁时游戏已运行时长： [0-9:]+\n"));
  EXPECT_GT(InstanceManager::BuildingManager().GetBuildingData(BuildingType::Restaurant).Level, 1);

  const std::string finished = logged();
  // Once the next city is logged, a further payment must add no line.
  Wallet().GoodsChange(ItemType::Cash, 1e30, true);
  EXPECT_EQ(logged(), finished);
}

TEST_F(DeveloperTools, TheBalanceTestHasNothingToBuyInAFinishedCity) {
  Start();
  Tap("GameTestView/MaxLevel");
  OpenTools();
  Tap("GameTestView/Balance");
  // Forty payments sum to 4e201, still a finite double, so it is not money that is lacking.
  for (int step = 0; step < 40; ++step) Wallet().GoodsChange(ItemType::Cash, 1e200, true);
  EXPECT_TRUE(IsAtTopLevel(BuildingType::Restaurant));
}

TEST_F(DeveloperTools, EveryWalkerFinishesItsRoundOnTheShippedMap) {
  std::string visitor = host.resources.Read("Prefabs/map/PeopleItem.xml").value();
  const std::string stroll = R"(_Speed="2.5")";
  // If the speed is not found in the prefab, `find` yields npos and `replace` throws, so a changed
  // prefab ends the test instead of letting it crawl at 2.5.
  host.resources.Override("Prefabs/map/PeopleItem.xml",
                          visitor.replace(visitor.find(stroll), stroll.size(), R"(_Speed="400")"));
  Start();
  Tap("GameTestView/Walkers");

  Node& town = At("MainMapView/Visitors");
  std::set<const TestWalker*> walking;
  int started = 0;
  std::vector<int> visitsFrom1003;
  std::set<int> slotsOf1003;
  // Compares the walkers enabled now with those of the previous call. One that was seen switched
  // off in between counts as a new start, so a reused object is counted for each round.
  const auto watch = [&] {
    std::set<const TestWalker*> now;
    for (const TestWalker* walker : town.AllInChildren<TestWalker>()) {
      if (!walker->Enabled()) continue;
      now.insert(walker);
      started += walking.contains(walker) ? 0 : 1;
      const WalkingAgent::Leg& leg = walker->Object().Get<WalkingAgent>().LastLeg();
      const bool isVisit = leg.buildingId == 1003 && leg.className == "测试-从novPoint参考点到其他参考点";
      if (isVisit && !std::ranges::count(visitsFrom1003, leg.queueIndex)) visitsFrom1003.push_back(leg.queueIndex);
      if (leg.buildingId == 1003 && leg.className == "测试： 参考点-排队点") slotsOf1003.insert(leg.queueIndex);
    }
    walking = now;
    // Without the count the wait would end at once, before the first walker has appeared.
    return started >= 60 && walking.empty();
  };
  RunUntil(watch, 90s);
  EXPECT_EQ(started, 60);
  EXPECT_EQ(slotsOf1003.size(), InstanceManager::PeopleManager().BuildingQueuePointDic().at(1003).size());
  // The order is that of first sight. Index 2 is left out: counted from 1001, it is the place of
  // 1003 itself.
  EXPECT_THAT(visitsFrom1003, testing::ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
}

}  // namespace
}  // namespace seafront
