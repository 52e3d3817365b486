#include "city/helicopter/PlaneManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "gallery/Gallery.h"
#include "platform/base/EnumNames.h"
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
}

void ShowManager(Studio& game) {
  game.Start({.buildings = 6, .stage = 7});
  GameDataManager::Instance().GoodsChange(ItemType::Cash, 5000, true);
  TapAndSnap(game, "MainView/ManagerBtn", "statistics");
  TapAndSnap(game, "ManagerView/Tab[0]", "attractions");
  TapAndSnap(game, "ManagerView/Tab[1]", "market");
  TapAndSnap(game, "ManagerView/Campaign[1]/Offer", "campaign");
  game.Tap("ManagerView/Billboard/Buy");
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::FoodGetCount, 0, 100);
  game.SnapAfter(800ms, "hint");
}

void ShowOffers(Studio& game) {
  game.Start({.buildings = 3, .stage = 2});
  InstanceManager::PlaneManager().GetPlaneRewardType();
  using enum WatchVideoType;
  for (const WatchVideoType type : {SpeedUp, Cruise, Plane, PassQuickly}) {
    GameUIUtils::ShowWindow(WindowID::WatchVideoView, ContextWith(type));
    game.SnapAfter(700ms, NameOf(type));
    game.Tap("WatchVideoView/Decline");
    game.Wait(500ms);
  }
}

/// The helicopter's gift when it brings gold, which the shipped table leaves to chance.
void ShowGoldGift(Studio& game) {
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
