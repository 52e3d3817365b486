/*
 * Shows the task bar, the manager's tabs and the offers to watch a video. The shots mix taps with
 * direct calls to the managers, which bring about states that a player would need hours for. Saved
 * data is changed through CommonDataHandler and takes effect with a restart; tables are replaced
 * before the start. TapAndSnap() covers the usual step of a tap, a short wait and a picture.
 */
#include "city/buildings/BuildingManager.h"
#include "city/helicopter/PlaneManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/tasks/TasksLocalSaveData.h"
#include "gallery/Gallery.h"
#include "platform/base/EnumNames.h"
#include "platform/json/Json.h"
#include "services/offers/WatchVideoType.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

namespace {

void TapAndSnap(Studio& game, std::string_view path, std::string_view picture) {
  game.Tap(path);
  game.SnapAfter(700ms, picture);
}

void ShowTasks(Studio& game) {
  game.Start({.buildings = 2, .stage = 1});
  InstanceManager::MarketingManager().Purchase(2, false);
  InstanceManager::BuildingSpeedUpManager().FireBuff();
  InstanceManager::FastThroughManager().FireBuff();
  game.SnapAfter(1s, "list");
  TapAndSnap(game, "TaskBar/Slot1", "running");
  game.Tap("TaskItemView/Close");
  game.Wait(500ms);
  TapAndSnap(game, "TaskBar/Slot0/Complete", "complete");
  game.Tap("TaskItemView/Claim");
  game.SnapAfter(3s, "next");

  // The longest texts that a slot holds: the largest reward in thousands, and a count one short of the highest target.
  constexpr int kLargestCashReward = 54;
  constexpr int kHighestTarget = 302;
  constexpr int kTargetLevel = 400;
  auto& buildings = InstanceManager::BuildingManager();
  // UpgradeBuilding() takes the number of levels to add, not the level to reach. From level 25 it
  // adds 400 - 1 - 25 = 374, which ends at 399, the count that the task below is given. The price
  // of 0 makes it free.
  buildings.UpgradeBuilding(BuildingType::Restaurant, BigNumber(0),
                            kTargetLevel - 1 - buildings.GetBuildingData(BuildingType::Restaurant).Level);
  TasksLocalSaveData tasks;
  for (const auto& [id, count] : {std::pair{kLargestCashReward, 0}, {kHighestTarget, kTargetLevel - 1}}) {
    // Both ids must be in the task table, since the row is used without a check.
    const auto& row = *ChallengeManager::GetTaskConfigeDataByTaskId(id);
    tasks.doingTasks.push_back({.taskId = id,
                                .curCount = count,
                                .curTargetCount = row.ChallengeTarget,
                                .curType = static_cast<TaskType>(row.ChallengeType),
                                .targetId = row.TargetBuildId,
                                .posTab = static_cast<int>(tasks.doingTasks.size()) + 1});
  }
  // The running game has its tasks already. Only after the restart does the bar show those written
  // here.
  CommonDataHandler::Instance().SetTasksData(Json::Write(tasks));
  game.QuitAndRestart();
  game.RunUntil([] { return Driver::IsShown("TaskBar/Slot1/Running"); });
  game.SnapAfter(2s, "longest");
}

void ShowManager(Studio& game) {
  game.Start({.buildings = 6, .stage = 7});
  // Every seat, for the highest count of visitors a minute that a row shows.
  auto& buildings = InstanceManager::BuildingManager();
  // As above, the number to add: with 10 entries in the list and 2 steps taken it is 10 - 1 - 2 =
  // 7, which reaches the last index, 9.
  buildings.UpgradeSeats(BuildingType::Restaurant, BigNumber(0),
                         static_cast<int>(buildings.GetBuildingConfig(BuildingType::Restaurant).SeatsNumList.size()) -
                             1 - buildings.GetBuildingData(BuildingType::Restaurant).IncreaseSeatsCount);
  GameDataManager::Instance().GoodsChange(ItemType::Cash, 5000, true);
  TapAndSnap(game, "MainView/ManagerBtn", "statistics");
  TapAndSnap(game, "ManagerView/Tab[0]", "attractions");
  TapAndSnap(game, "ManagerView/Tab[1]", "market");
  TapAndSnap(game, "ManagerView/Campaign[1]/Offer", "campaign");
  game.Tap("ManagerView/Billboard/Buy");
  // Reports progress on the food tasks by hand, so that a hint comes up while the manager's window
  // is open, without waiting for visitors.
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::FoodGetCount, 0, 100);
  game.SnapAfter(800ms, "hint");
}

void ShowOffers(Studio& game) {
  game.Start({.buildings = 3, .stage = 2});
  // Called for its effect on the manager, as the result is dropped: the Plane offer below needs a
  // reward to show.
  InstanceManager::PlaneManager().GetPlaneRewardType();
  using enum WatchVideoType;
  for (const WatchVideoType type : {SpeedUp, Cruise, Plane, PassQuickly}) {
    GameUIUtils::ShowWindow(WindowID::WatchVideoView, ContextWith(type));
    // The picture takes the name of the enumerator, as in "offer-SpeedUp.png".
    game.SnapAfter(700ms, NameOf(type));
    // Closes this offer, so that the next one does not open on top of it.
    game.Tap("WatchVideoView/Decline");
    game.Wait(500ms);
  }
}

/// The helicopter's gift when it brings gold, which the shipped table leaves to chance.
void ShowGoldGift(Studio& game) {
  // The weights 0#1 belong to cash and gold in that order, so the gift is gold, between 5 and 10.
  // The table must be in place before the game starts.
  game.host.resources.Override("CSV/vip_helicopter_reward.csv",
                               "city_id,cash_range,gold_range,reward_weight\n-\n1,1#1,5#10,0#1");
  game.Start({.buildings = 3, .stage = 2});
  InstanceManager::PlaneManager().GetPlaneRewardType();
  GameUIUtils::ShowWindow(WindowID::WatchVideoView, ContextWith(WatchVideoType::Plane));
  game.Wait(700ms);
}

}  // namespace

const Shots kManagerShots{
    {"tasks", ShowTasks}, {"manager", ShowManager}, {"offer", ShowOffers}, {"offer-gold-gift", ShowGoldGift}};

}  // namespace seafront
