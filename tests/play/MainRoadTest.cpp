/*
 * Plays a new player's game from the loading screen to the second block, then restarts and checks
 * that nothing was lost. The helpers each perform one activity by touch, such as upgrading,
 * claiming tasks, calling the ship or building. PlayFor and ComeBackFor combine them into loops
 * that reinvest until a price can be paid, the first by staying in the game and the second by
 * returning every two hours. Both limit their rounds, so a city that earns too slowly fails the
 * test instead of running on.
 */
#include <fmt/core.h>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/ship/ShipManager.h"
#include "city/toll/TollStationManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Time.h"
#include "platform/json/Json.h"
#include "support/MessageLog.h"
#include "support/Newcomer.h"
#include "support/Play.h"

namespace seafront {
namespace {

/// A new player on the shipped content. The test reads the game's state, but changes it by touches alone.
class MainRoad : public Play {
 protected:
  static int RestaurantLevel() { return Buildings().GetBuildingData(BuildingType::Restaurant).Level; }

  /// What the player has achieved, as the running game knows it.
  static std::string Progress() {
    // Leaves the cash out, as it grows by itself and could not be compared exactly. The loops
    // below also print this text when they give up.
    return fmt::format(
        "{} {} hotel {} lanes {} billboard {} block {} gold {}", Json::Write(Buildings().UnlockedBulidingDataDic()),
        Json::Write(InstanceManager::ChallengeManager().GetCurDoingTasks()),
        InstanceManager::HotelManager().CurrentHotelLevel(), InstanceManager::TollStationManager().BuiltPointNum(),
        InstanceManager::MarketingManager().CurrentBillboardLevel(), Saved().CurrentCityId(), Saved().GoldBrick());
  }

  void PressOnMap(std::string_view path) {
    // The target has to be brought into view before it can be pressed.
    player.PanTo(path);
    Press(path);
  }

  void SaveUp(double amount) {
    RunUntil([amount] { return Cash() >= amount; }, 5min);
  }

  /// Buys while the price is a small part of the cash.
  void BuyIfCheap(const std::string& button, double share) {
    // The share is checked after paying, so the first expensive purchase is still made and then
    // ends the loop. With a share of 0.3 and 1000 in cash, paying 200 goes on and paying 350
    // stops.
    while (Newcomer::CanAfford(button)) {
      const double before = Cash();
      Tap(button);
      Wait(100ms);
      // The tap can still end in the shortage window. It is closed here, as it would block the
      // touches that follow.
      if (IsShown("CashShortageView")) {
        Wait(400ms);
        return Press("CashShortageView/Close");
      }
      if (before - Cash() > before * share) return;
    }
  }

  void ClaimFinishedTasks() {
    for (const char* slot : {"TaskBar/Slot0/Complete", "TaskBar/Slot1/Complete", "TaskBar/Slot2/Complete"}) {
      if (!CanTap(slot)) continue;
      Press(slot);
      Press("TaskItemView/Claim");
    }
  }

  void TakeOffers() {
    for (const char* offer : {"MainView/SpeedUpBtn", "MainView/CruiseBtn"}) {
      if (!CanTap(offer)) continue;
      Press(offer);
      Press("WatchVideoView/Accept");
    }
  }

  void DoubleThePrices() {
    Press("MainView/VideoBtn");
    for (int halfHours = 0; halfHours < 4; ++halfHours) Press("VIPPublicizeView/Offer");
    Press("VIPPublicizeView/Close");
  }

  void ImproveAttractions() {
    PressOnMap("RestaurantBlock/1001");
    // Going back before each building visits the last one first and the restaurant at the end: 3,
    // 2, 1 with three unlocked. With one building there is no arrow and the restaurant is improved
    // directly.
    for (int count = 0; count < Buildings().GetUnlockedCount(); ++count) {
      if (IsShown("BuildingView/Previous")) Press("BuildingView/Previous");
      // Each building keeps its own mode, and UpgradeInEveryWay leaves the restaurant in Max.
      Tap("BuyMode/One");
      for (const int row : {1, 0, 2}) BuyIfCheap(fmt::format("BuildingItem[{}]/Buy", row), 0.3);
    }
    Press("BuildingView/Close");
  }

  void ImproveTraffic() {
    PressOnMap("HotelGrounds/Hotel");
    // The shares here are smaller than for attractions, so most of the cash is left for those.
    for (const char* row : {"GuardRow", "CameraRow", "LevelRow"}) BuyIfCheap(fmt::format("HotelView/{}/Buy", row), 0.1);
    Press("HotelView/Close");
    PressOnMap("TollPlaza/TollStation");
    BuyIfCheap("TollStationView/Next/Buy", 0.1);
    for (size_t lane = 0; lane < Count("TollStationView/Built"); ++lane)
      BuyIfCheap(fmt::format("TollStationView/Built[{}]/Buy", lane), 0.03);
    Press("TollStationView/Close");
    PressOnMap("Facilities/Billboard");
    BuyIfCheap("ManagerView/Billboard/Buy", 0.1);
    Press("ManagerView/Close");
  }

  /// Stays in the game and reinvests until a few minutes' income reaches the price, then saves the rest.
  void PlayFor(double price) {
    // At 30 seconds a round, 60 rounds are half an hour of play.
    for (int round = 0; Cash() < price; ++round) {
      ASSERT_LT(round, 60) << Progress();
      ClaimFinishedTasks();
      TakeOffers();
      const double before = Cash();
      Wait(30s);
      // Eight times the last half minute's gain is four minutes of income. For a price of 1000
      // with 400 in cash, a gain of 50 gives 800 and reinvests, while 80 gives 1040 and saves.
      // Rounds 2, 5, 8 and so on go to traffic, the others to attractions.
      if (Cash() + (Cash() - before) * 8 < price) round % 3 == 2 ? ImproveTraffic() : ImproveAttractions();
    }
  }

  /// Looks in every two hours, and reinvests what the city has made meanwhile until that covers the price.
  void ComeBackFor(double price) {
    for (int visit = 0; Cash() < price; ++visit) {
      ASSERT_LT(visit, 20) << Progress();
      ClaimFinishedTasks();
      ImproveAttractions();
      ImproveTraffic();
      QuitAndRestart(2h);
      // The income earned while away arrives through this window, and it has to be claimed before
      // the loop compares the cash with the price again.
      RunUntil([] { return IsShown("OfflineView"); });
      Wait(1s);
      Press("OfflineView/Claim");
      Wait(3s);
      // These may or may not appear after a return, and an open one would cover the map.
      for (const char* greeting : {"DailyCheckView/Close", "SubscriptionView/Close"}) {
        if (IsShown(greeting)) Press(greeting);
      }
    }
  }

  static double PriceOf(BuildingType type) {
    return Buildings().GetBuildingConfig(type).UnlocBuildingCost.CurrentDoubleNumber();
  }

  void Build(BuildingType type) {
    PressOnMap(fmt::format("Build_{}", IdOf(type)));
    Wait(4s);
    EXPECT_TRUE(Buildings().BuildingIsUnlock(type));
  }

  void UpgradeInEveryWay() {
    PressOnMap("RestaurantBlock/1001");
    SaveUp(45);
    int level = RestaurantLevel();
    Press("BuildingItem[0]/Buy");
    EXPECT_EQ(RestaurantLevel(), ++level);
    Hold("BuildingItem[0]/Buy", 2s);
    // The hold must buy at least two levels, so that it can't be mistaken for a tap.
    EXPECT_GT(RestaurantLevel(), level + 1);
    SaveUp(60);
    level = RestaurantLevel();
    Press("BuyMode/Max");
    Press("BuildingItem[0]/Buy");
    EXPECT_GT(RestaurantLevel(), level + 1);
    Press("BuildingView/Close");
  }

  void FollowAndClaimATask() {
    Press("TaskBar/Slot1");
    Press("TaskItemView/Go");
    // Remembered before the claim, to see afterwards that another task has taken the slot.
    const int task = InstanceManager::ChallengeManager().GetCurDoingTasks().at(1).taskId;
    SaveUp(InstanceManager::HotelManager().UpgradeHotelPrice().CurrentDoubleNumber());
    Press("HotelView/LevelRow/Buy");
    Press("HotelView/Close");
    Press("TaskBar/Slot1/Complete");
    const double before = Cash();
    Tap("TaskItemView/Claim");
    // At least the reward, because the city goes on earning in the meantime; the 0.01 allows for
    // rounding.
    EXPECT_GE(Cash() - before,
              ChallengeManager::GetTaskConfigeDataByTaskId(task)->RewardNums.CurrentDoubleNumber() - 0.01);
    Wait(2s);
    EXPECT_NE(InstanceManager::ChallengeManager().GetCurDoingTasks().at(1).taskId, task);
  }

  void TakeTheHelicoptersGift() {
    RunUntil([] { return IsShown("Helicopter/Bubble"); }, 5min);
    PressOnMap("Helicopter/Bubble");
    Press("WatchVideoView/Accept");
    Wait(5s);
    EXPECT_FALSE(IsShown("Helicopter/Bubble"));
  }

  void CallTheShip() {
    ShipManager& ship = InstanceManager::ShipManager();
    // A ship that has come by itself must be unloaded before the next can be called.
    for (bool called = false; !called;) {
      RunUntil([] { return CanTap("MainView/CruiseBtn"); }, 5min);
      Wait(1s);
      // Read before the press, which changes the stage. If the ship was not ready to be called,
      // this round dealt with one that had come by itself, and the loop goes round again.
      called = ship.ShipStage() == ShipManager::ReadyToCall;
      Press("MainView/CruiseBtn");
      Press("WatchVideoView/Accept");
    }
    // Listens only from here on, so an earlier ship's messages can't end the wait.
    MessageLog landing{MessageName::ShipPepoleStateAction};
    RunUntil([&] { return !landing.Take().empty(); }, 1min);
  }

  void RunACampaign() {
    PressOnMap("Facilities/Billboard");
    Press("ManagerView/Campaign[1]/Offer");
    EXPECT_TRUE(IsShown("ManagerView/Campaign[1]/Running"));
    Press("ManagerView/Close");
  }

  Newcomer player{*this};
};

// The order matters: the tutorial comes first, and the bar is paid for by playing on without a
// break. The later attractions and the second block are paid for over repeated visits.
TEST_F(MainRoad, LeadsFromTheLoadingScreenToTheSecondBlockAndIsAllThereOnTheNextStart) {
  Launch();
  player.FinishTutorial();
  Wait(1s);
  UpgradeInEveryWay();
  FollowAndClaimATask();
  DoubleThePrices();
  // A fatal failure inside a helper leaves just that helper; this macro makes it end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(PlayFor(PriceOf(BuildingType::Bar)));
  Build(BuildingType::Bar);
  TakeTheHelicoptersGift();
  CallTheShip();
  RunACampaign();
  // Indexes 0 and 1, the restaurant and the bar, are already built, so this adds the third to the
  // fifth attraction.
  for (size_t index = 2; index < 5; ++index) {
    ASSERT_NO_FATAL_FAILURE(ComeBackFor(PriceOf(Blocks::AttractionAt(index))));
    Build(Blocks::AttractionAt(index));
  }
  ASSERT_NO_FATAL_FAILURE(
      ComeBackFor(CsvReaderManager::Instance().CityConfigDic().at(2).CityUnlockCost.CurrentDoubleNumber()));
  PressOnMap("PlotUnlockTip_1006/Offer/Buy");
  Wait(2s);
  EXPECT_EQ(Saved().CurrentCityId(), 2);

  const std::string progress = Progress();
  const double cash = Cash();
  ComeBack();
  EXPECT_EQ(Progress(), progress);
  // The city may earn a little around the restart, so 1,000,000 may differ by up to 10,000.
  EXPECT_NEAR(Cash(), cash, cash * 0.01);
  Wait(1s);
  EXPECT_TRUE(Newcomer::IsTutorialOver());
  // The new block's first building site must still be on offer, and the tutorial must not start
  // again.
  EXPECT_TRUE(IsShown("Build_1006"));
}

}  // namespace
}  // namespace seafront
