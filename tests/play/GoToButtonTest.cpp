/*
 * Checks that the Go button of a task leads the player to the right place. Travel splits a list of
 * trips into groups of three, starts a city whose task table holds just that group, and follows
 * each task at both zoom limits. Follow looks at a far corner, presses Go, and checks that the
 * target is in the uncovered part of the map and that its control can be tapped.
 */
#include <fmt/core.h>

#include "city/vending/VendingMachineManager.h"
#include "core/base/InstanceManager.h"
#include "features/tasks/TaskType.h"
#include "platform/base/Screen.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

// The two numbers go into the task table as its building and city ids. An empty string means there
// is nothing to check on that side.
struct Trip {
  TaskType type;
  int building = 0;
  int block = 0;
  std::string onMap;    ///< What must be in view afterwards.
  std::string control;  ///< What must be ready for a touch.
};

/// From any corner of the map, at any zoom, on the usual screen and a tall one.
class GoToButton : public Play, public testing::WithParamInterface<Vec2> {
 protected:
  void Travel(CityState city, const std::vector<Trip>& trips) {
    // Three tasks are on offer at once, one for each slot of the task bar. The last group may be
    // smaller: 13 trips would make four groups of three and one of one.
    for (size_t first = 0; first < trips.size(); first += 3) {
      const auto three = std::span(trips).subspan(first, std::min<size_t>(3, trips.size() - first));
      StartWith(city, three);
      for (size_t slot = 0; slot < three.size(); ++slot) {
        for (const float zoom : {ResourcesHelper::CAMERA_MAX_SIZE, ResourcesHelper::CAMERA_MIN_SIZE})
          Follow(slot, three[slot], zoom);
      }
      Kill();
      // Without this the next group would start from the saved tasks and city of this one.
      host.store.Restore({});
    }
  }

 private:
  void StartWith(CityState city, std::span<const Trip> trips) {
    std::string table =
        "challenge_id,mission_postation_type,challenge_type,challenge_building_id,challenge_city_id,challenge_target,"
        "reward_type,reward_num,challenge_open,challenge_name,challenge_desc,mission_icon_1,mission_icon_2\n-\n";
    // The number is both the task's id and its place in the sequence, so the trips fill the slots
    // in order. The target of 999 keeps a task unfinished and its Go button on offer.
    for (int tab = 1; const Trip& trip : trips) {
      table += fmt::format("{0},{0},{1},{2},{3},999,2,1,1,task_name_hotel,task_desc_level,icon_map,0\n", tab++,
                           static_cast<int>(trip.type), trip.building, trip.block);
    }
    // The table and the screen size have to be in place before the city starts.
    host.resources.Override("CSV/challenge_config.csv", table);
    host.screenSize = GetParam();
    StartInCity(*this, city);
    Wait(1s);
  }

  void Follow(size_t slot, const Trip& trip, float zoom) {
    SCOPED_TRACE(
        fmt::format("kind {} for {}{} at zoom {}", static_cast<int>(trip.type), trip.onMap, trip.control, zoom));
    // Starts far from the targets, so a camera that doesn't move is noticed.
    LookAt({-1900, -1100}, zoom);
    Press(fmt::format("TaskBar/Slot{}", slot));
    Tap("TaskItemView/Go");
    Wait(1500ms);
    EXPECT_TRUE(trip.control.empty() || CanTap(trip.control));
    if (!trip.onMap.empty()) {
      const Vec2 place = ScreenPositionOf(trip.onMap);
      EXPECT_TRUE(IsShown(trip.onMap) && FreeView().Contains(place)) << place.x << " " << place.y;
    }
    // Whatever window the trip opened is closed again, because the next trip needs the task bar.
    for (const char* close : {"Sheet/Close", "ManagerView/Close", "ShopView/Close"}) {
      if (CanTap(close)) Tap(close);
    }
    Wait(500ms);
  }

  /// The part of the map that neither the main screen's frame nor a facility's window hides.
  static Rect FreeView() {
    // The origin is in the middle of the screen. For a height of 1920, top is 960: the free part
    // runs from -700 to 610 on the main screen, and from the card's edge up to 830 with a sheet
    // open.
    const float top = Screen::Size().y / 2;
    if (IsShown("Sheet")) return {{-380, ScreenPositionOf("Sheet/Card").y}, {380, top - 130}};
    return {{-380, 260 - top}, {380, top - 350}};
  }
};

TEST_P(GoToButton, EndsAtTheFacilityOfEachKindOfTask) {
  using enum TaskType;
  // Campaign and card box tasks end in a window that belongs to no place on the map, so they name
  // only a control.
  Travel({.buildings = 2}, {{BuildingSeatAdd, 1002, 0, "BarBlock", "BuildingView/BuyMode"},
                            {UpBuildingWaitingCount, 1001, 0, "RestaurantBlock", "BuildingItem[2]/Buy"},
                            {BuildingPeopleCount, 1002, 0, "BarBlock", "BarBlock/1002"},
                            {FoodGetCount, 0, 0, "VendingMachine_1", ""},
                            {HotelLvUpCount, 0, 0, "HotelGrounds/Hotel", "HotelView/LevelRow/Buy"},
                            {ADLvUpCount, 0, 0, "", "ManagerView/Campaign[1]/Offer"},
                            {XingXiaoCount, 0, 0, "", "ManagerView/Campaign[1]/Offer"},
                            {EmployPeople, 0, 0, "TollPlaza/TollStation", "TollStationView/Offer"},
                            {UpCashier, 0, 0, "TollPlaza/TollStation", "TollStationView/Offer"},
                            {OpenBoxCount, 0, 0, "", "ShopView/CardBoxes/Box1"},
                            {CreatBuilding, 1005, 0, "Build_1005", "Build_1005"},
                            {BuyPlot, 0, 2, "PlotUnlockTip_1006", ""}});
}

TEST_P(GoToButton, EndsAtEveryBlockOnOfferAndTheAttractionBeforeIt) {
  for (int block = 2; block <= ResourcesHelper::BLOCK_COUNT_MAX; ++block) {
    // Block 2 gives 1005 as the newest attraction, five buildings and the plot offer at 1006; each
    // further block moves all of these on by one.
    const int newest = 1003 + block;
    const std::string plot = fmt::format("Block/{}", newest);
    const std::string offer = fmt::format("PlotUnlockTip_{}/Offer/Buy", newest + 1);
    Travel({.buildings = newest - 1000}, {{TaskType::BuyPlot, 0, block, offer, ""},
                                          {TaskType::BuildingUpLv, newest, 0, plot, ""},
                                          {TaskType::BuildingPeopleCount, newest, 0, plot, plot}});
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GoToButton, testing::Values(Vec2(1080, 1920), Vec2(1080, 2340)));

}  // namespace
}  // namespace seafront
