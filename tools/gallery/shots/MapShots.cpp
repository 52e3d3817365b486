/*
 * Photographs the city itself: its districts, the whole map, the looks of its attractions and the
 * stages of building one. LiveIn() starts a city, fills the larger ones with visitors and lets
 * them spread; ShowCity() and ShowWholeMap() then move the camera. Screen sizes are set before the
 * start, because the game launches with them. Attractions are counted from 0 here, while ids in
 * paths and saved data start at 1001, so index 6 is 1007.
 */
#include <fmt/core.h>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/toys/ToyManager.h"
#include "gallery/Gallery.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widget.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr int kAttractions = 14;

// The index counts from 0, and at() throws when it lies beyond the last sight.
Vec2 SightOf(int index) { return InstanceManager::BuildingManager().CameraShowPots().at(index); }

// Transparent but still active, so the nodes under it can be looked up and measured.
void HideInterface() { Scene::At("UI Root").SetAlpha(0); }

void ShowAllToys() {
  for (const auto& toy : Scene::At("CityMap/Toys").Children()) toy->SetActive(true);
}

/// Enough cars, rooms and lanes to fill the queues of that many attractions.
void BringVisitors(int attractions) {
  GameDataManager::Instance().GoodsChange(ItemType::Cash, BigNumber(1, 20), true);
  // For 7 attractions this makes 56 calls for rooms and as many for the billboard, then 70
  // upgrades of the lanes below.
  for (int level = 0; level < attractions * 8; ++level) {
    InstanceManager::HotelManager().AddRoom();
    InstanceManager::MarketingManager().UpgradeBillboard();
  }
  TollStationManager& toll = InstanceManager::TollStationManager();
  while (toll.IsEnableCreateNewPoint()) toll.CrateNewPoint();
  // The remainder deals the upgrades out in turn, so the lanes stay within a level of each other.
  // It needs at least one lane.
  for (int step = 0; step < attractions * 10; ++step) toll.UpgradeForPoint(step % toll.BuiltPointNum());
  BuildingManager& buildings = InstanceManager::BuildingManager();
  for (int index = 0; index < attractions; ++index) {
    const BuildingType type = Blocks::AttractionAt(index);
    buildings.UpgradeQueue(type, {}, buildings.GetQueueMaxLevel(type));
  }
  // Takes back the sum lent above, so that the wallet does not show it in the pictures.
  GameDataManager::Instance().ResetCurrencyNum();
}

void LiveIn(Studio& game, CityState city) {
  StartInCity(game, city);
  // Small cities keep the few visitors that they start with; of the cities used here, those with 7
  // and 14 buildings are filled.
  if (city.buildings > 5) BringVisitors(city.buildings);
  game.Wait(90s);
  if (city.buildings == kAttractions) ShowAllToys();
}

void ShowCity(Studio& game, CityState city) {
  LiveIn(game, city);
  LookAt({450, 250});
  game.Snap("town");
  LookAt({-450, -500});
  game.Snap("toll");
  LookAt(SightOf(2), 0.9F);
  game.Snap("close");
  // The index equals the number of buildings, which is the first place not built yet: 7 for a city
  // of 7. A new city is raised to 5, and a full one is held at 13, the last index.
  LookAt(SightOf(std::min(std::max(city.buildings, 5), kAttractions - 1)));
  game.Snap("frontier");
  LookAt({2550, 250});
  game.Snap("bay");
}

void ShowWholeMap(Studio& game, CityState city) {
  game.host.screenSize = {2050, 1920};
  LiveIn(game, city);
  HideInterface();
  const Node& background = game.At("MainMapView/Background");
  const Vec2 size = background.Get<Widget>().Size();
  // Aims at the middle of the background and zooms out until its height fills the 1920 units of
  // the screen: a map 3840 high would need a factor of 2.
  LookAt(background.Position() + size / 2.0F, size.y / 1920);
  // Four times the usual width, so 2160 pixels by default, keeps details of the whole map
  // readable.
  game.Snap("whole", 4);
}

void ShowLooks(Studio& game, int stage) {
  game.host.screenSize = {1920, 1920};
  StartInCity(game, {kAttractions, stage});
  HideInterface();
  game.Wait(10s);
  for (int index = 0; index < kAttractions; ++index) {
    // A factor below 1 zooms in. The offset moves the aim from the sight to the middle of the
    // attraction.
    LookAt(SightOf(index) + Vec2{40, 110}, 0.45F);
    game.Snap(NameOf(Blocks::AttractionAt(index)));
  }
}

void ShowBuilding(Studio& game) {
  StartInCity(game);
  GameDataManager::Instance().GoodsChange(ItemType::Cash, 1e9, true);
  LookAt(SightOf(1));
  game.SnapAfter(1s, "signs");
  // Build_1002 is the attraction at index 1, which the camera has just been turned to.
  game.Tap("Build_1002/Build");
  game.SnapAfter(1s, "site");
  game.Wait(2s);
  MessageManager::Instance().SendMessage(MessageName::BuildingChangePotAction, BuildingType::Bar);
  game.SnapAfter(500ms, "done");
}

void ShowCountdown(Studio& game) {
  StartInCity(game, {.buildings = 5});
  CommonDataHandler::Instance().SetCurrentCityId(2);
  // The time is stored before the message is sent, so that listeners find it. Block 1006 is the
  // one at index 5, where the camera goes next.
  CommonDataHandler::Instance().SetUnlockNewBlockTimeDic({{"1006", TimeUtils::GetCurrentUTSeconds() - 100}});
  MessageManager::Instance().SendMessage(MessageName::GuideComplete6);
  LookAt(SightOf(5));
}

/// The pictures of the README: a crowded town at rush hour, and one of its attractions being upgraded.
void ShowOff(Studio& game) {
  StartInCity(game, {.buildings = 10, .stage = 13});
  BringVisitors(10);
  GameDataManager& wallet = GameDataManager::Instance();
  wallet.GoodsChange(ItemType::Cash, BigNumber(1, 20), true);
  for (int level = 0; level < 60; ++level) InstanceManager::HotelManager().AddRoom();
  InstanceManager::MarketingManager().Purchase(2, false);
  wallet.ResetCurrencyNum();
  for (const auto& [id, copies] : {std::pair{19, 16}, {20, 4}, {21, 1}}) {
    BaseToySaveModel& toy = *InstanceManager::ToyManager().GetBaseToySaveModelById(std::to_string(id));
    // The copies are set on the model first, since the model itself is what the next call hands
    // over as the reward.
    toy.WaitUseNums = copies;
    InstanceManager::ToyManager().FireRewardAndMarkNew(toy);
  }
  game.Wait(135s);
  LookAt({80, 90}, 1.5F);
  game.Snap("city", 2);

  LookAt(SightOf(6), 1.35F);
  // One frame passes so that the new camera position is in force when the tap looks for the block
  // on the screen.
  game.Step();
  game.Tap("ThemeParkBlock/1007");
  game.Wait(2s);
  BigNumber price = InstanceManager::BuildingManager().GetUpdradeBuildingCost(BuildingType::ThemePark, false);
  // Holding the button buys level after level, so the wallet gets 60 times the current price to
  // last for the 3.5 s.
  wallet.GoodsChange(ItemType::Cash, price.Multiply(60.0), true);
  game.Hold("BuildingItem[0]/Buy", 3500ms);
  game.Wait(1s);
  game.Snap("upgrade", 2);
}

}  // namespace

// Cities in short form give the buildings first and the stage second: {7, 8} is seven buildings at
// stage 8.
const Shots kMapShots{
    {"loading",
     [](Studio& game) {
       // Only launches, without StartInCity(), so that the loading screen is still there after 2
       // s.
       game.Launch();
       game.Wait(2s);
     }},
    {"readme", ShowOff},
    {"city-new", [](Studio& game) { ShowCity(game, {}); }},
    {"city-mid",
     [](Studio& game) {
       ShowCity(game, {7, 8});
     }},
    {"city-full",
     [](Studio& game) {
       ShowCity(game, {kAttractions, 17});
     }},
    {"map-new", [](Studio& game) { ShowWholeMap(game, {}); }},
    {"map-mid",
     [](Studio& game) {
       ShowWholeMap(game, {7, 8});
     }},
    {"map-full",
     [](Studio& game) {
       ShowWholeMap(game, {kAttractions, 17});
     }},
    {"look-1", [](Studio& game) { ShowLooks(game, 5); }},
    {"look-2", [](Studio& game) { ShowLooks(game, 11); }},
    {"look-3", [](Studio& game) { ShowLooks(game, 17); }},
    {"city-pier",
     [](Studio& game) {
       StartInCity(game, {7, 8});
       game.Wait(11s);
       LookAt({2750, 250});
     }},
    {"city-building", ShowBuilding},
    {"city-countdown", ShowCountdown},
    {"city-for-sale",
     [](Studio& game) {
       StartInCity(game, {.buildings = 6});
       LookAt(SightOf(6), 0.9F);
     }},
    {"city-fast-through",
     [](Studio& game) {
       LiveIn(game, {});
       InstanceManager::FastThroughManager().FireBuff();
       game.Wait(300ms);
       LookAt({-450, -500}, 0.9F);
     }},
    {"city-income",
     [](Studio& game) {
       LiveIn(game, {.buildings = 3, .stage = 2});
       GameUIUtils::ShowWindow(WindowID::MainIncomeInfoView);
       game.Wait(500ms);
     }},
};

}  // namespace seafront
