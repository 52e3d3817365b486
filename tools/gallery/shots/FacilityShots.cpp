/*
 * Opens the windows of the buildings, the hotel and the toll station in several states, from newly
 * built to fully upgraded. OpenFacility() is the common way in: it tops up the cash, shows the
 * window and waits for it to settle. The shots then tap the window's own buttons, or call the
 * managers where many purchases are needed. A picture that must catch an effect comes a few
 * hundred milliseconds after the tap that starts it.
 */
#include "city/buildings/BuildingManager.h"
#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "gallery/Gallery.h"
#include "screens/tutorial/GuideManager.h"
#include "support/CityState.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

// The cash is added to what the city already has, so 0 leaves the wallet as it was. It comes
// before the window, which then opens with the right prices within reach.
void OpenFacility(Studio& game, WindowID id, double cash) {
  GameDataManager::Instance().GoodsChange(ItemType::Cash, cash, true);
  GameUIUtils::ShowWindow(id);
  game.Wait(2s);
}

void ShowBuildingUpgrades(Studio& game) {
  StartInCity(game);
  OpenFacility(game, WindowID::BuildingView, 35);
  game.Snap("new");
  game.Tap("BuildingView/BuyMode/Max");
  game.Snap("max-mode");
  GameDataManager::Instance().GoodsChange(ItemType::Cash, 100, true);
  game.Tap("BuildingItem[0]/Buy");
  game.SnapAfter(350ms, "new-stage");
  game.Wait(3s);
  GameDataManager::Instance().GoodsChange(ItemType::Cash, 100, true);
  game.Tap("BuildingView/BuyMode/One");
  game.Tap("BuildingItem[0]/Buy");
  // At 120 ms the effect of the purchase is still on the screen; a longer wait would miss it.
  game.SnapAfter(120ms, "level-bought");
}

void ShowGrownBuilding(Studio& game) {
  StartInCity(game, {.buildings = 5, .stage = 7});
  // Toys 1, 2 and 3 come in 16, 4 and 1 copies, so their rows differ. They are given before the
  // window opens, so that it shows them from the start.
  for (const auto& [id, copies] : {std::pair{1, 16}, {2, 4}, {3, 1}}) GiveToy(id, copies);
  OpenFacility(game, WindowID::BuildingView, 5e4);
  game.Snap("toys");
  game.Tap("BuildingView/Develop");
  game.SnapAfter(1s, "stages");
}

void ShowEveryBuilding(Studio& game) {
  constexpr int kAttractions = 14;
  StartInCity(game, {.buildings = kAttractions, .stage = 17});
  OpenFacility(game, WindowID::BuildingView, 1e9);
  for (int number = 1; number <= kAttractions; ++number) {
    // The picture comes before the tap on Next, so 01 is the building that the window opened with.
    // Two digits keep 01 to 14 in order when the files are sorted by name.
    game.Snap(fmt::format("{:02}", number));
    game.Tap("BuildingView/Next");
    game.Wait(2s);
  }
  // Zooms the camera in as far as it goes, to see how moving on to the next building copes with
  // such a view.
  LookAt({}, ResourcesHelper::CAMERA_MIN_SIZE);
  game.Tap("BuildingView/Next");
  game.SnapAfter(2s, "zoomed-in");
}

void ShowHotelWindow(Studio& game) {
  StartInCity(game);
  OpenFacility(game, WindowID::HotelView, 100);
  game.Snap("new");
  GameDataManager::Instance().GoodsChange(ItemType::Cash, 9e7, true);
  game.Tap("HotelView/BuyMode/Max");
  game.Tap("HotelView/GuardRow/Buy");
  game.SnapAfter(1s, "max-mode");
  game.Tap("HotelView/LevelRow/Buy");
  game.SnapAfter(120ms, "levels-bought");
}

void ShowTollWindow(Studio& game) {
  StartInCity(game);
  // Set before the window opens, so that the window finds the tutorial at this point.
  CommonDataHandler::Instance().SetCurrentCompleteTriggleGuideIndex(9);
  OpenFacility(game, WindowID::TollStationView, 400);
  game.Snap("tutorial");
  game.Tap("TollStationView/Next/Buy");
  game.SnapAfter(300ms, "lane-built");
  game.Wait(40s);
  game.Tap("TollStationView/Offer");
  game.SnapAfter(2s, "fast-through");
  // Later, with the tutorial behind, every lane bought and raised to the top as a player would.
  GameUIUtils::CloseWindow(WindowID::TollStationView);
  game.Wait(1s);
  // Moves the saved tutorial past its last step first; the message then tells its listeners, who
  // find the new index in place.
  CommonDataHandler::Instance().SetCurrentCompleteTriggleGuideIndex(GuideManager::MAX_GUIDE_NUM + 4);
  MessageManager::Instance().SendMessage(MessageName::GuideComplete10);
  TollStationManager& station = InstanceManager::TollStationManager();
  while (station.IsHaveNewPoint()) {
    // The price is asked for in each pass, since it may change with the lanes already built.
    // Exactly that much cash is added before the purchase.
    GameDataManager::Instance().GoodsChange(ItemType::Cash, station.PriceForBuildNewPoint(), true);
    station.CrateNewPoint();
  }
  // Runs after the loop above, so the count takes in the new lanes as well.
  for (int lane = 0; lane < station.BuiltPointNum(); ++lane) {
    while (!station.IsMaxLevelForPoint(lane)) {
      GameDataManager::Instance().GoodsChange(ItemType::Cash,
                                              station.GetUpgradePrice(station.GetTollStationPointModel(lane)), true);
      station.UpgradeForPoint(lane);
    }
  }
  OpenFacility(game, WindowID::TollStationView, 0);
  game.Snap("complete");
}

}  // namespace

const Shots kFacilityShots{
    {"facility-building", ShowBuildingUpgrades},
    {"facility-grown", ShowGrownBuilding},
    {"facility-in-view", ShowEveryBuilding},
    {"facility-hotel", ShowHotelWindow},
    {"facility-toll", ShowTollWindow},
    {"facility-cash-shortage",
     [](Studio& game) {
       StartInCity(game, {.buildings = 2, .stage = 3});
       OpenFacility(game, WindowID::CashShortageView, 0);
     }},
};

}  // namespace seafront
