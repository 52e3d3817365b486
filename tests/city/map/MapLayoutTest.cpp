/*
 * Checks that the map's points, bounds and pictures fit the configuration tables and the way
 * visitors walk. Points are looked up by path through MapPoints, routes come from the navigation
 * map, and the camera's bounds are read from ResourcesHelper after MainMapView has been given a
 * size. The later tests restart the game with Open(), which keeps the store, to see what survives
 * a launch.
 */
#include "city/map/MapTest.h"

#include "city/MapPoints.h"
#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/map/Blocks.h"
#include "city/ship/ShipManager.h"
#include "city/vending/VendingMachineManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "core/numbers/ConvertUtil.h"
#include "platform/base/Strings.h"
#include "platform/navigation/NavigationMap.h"
#include "platform/widgets/Sprite.h"
#include "screens/map/MainMapView.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {
namespace {

using MapLayout = MapTest;

TEST_F(MapLayout, EveryLegOfAVisitHasARouteThatStaysOnThePavement) {
  Open({});
  const NavigationMap& map = *NavigationMap::Current();
  // The ASSERT macros return only from the lambda they stand in, so a failed leg ends its own
  // check and the loops below go on to the next pair.
  const auto expectRoute = [&map](Vec2 from, Vec2 to) {
    ASSERT_TRUE(map.PointIsValid(from) && map.PointIsValid(to));
    map.FindPath(from, to, [&map](const std::vector<Vec2>& route) {
      ASSERT_GE(route.size(), 2U);
      for (size_t i = 1; i < route.size(); ++i) {
        // Both ends of a leg may be valid while its middle cuts a corner, so points at 10, 50 and
        // 90 percent of each leg are tested too.
        for (const float t : {0.1F, 0.5F, 0.9F}) ASSERT_TRUE(map.PointIsValid(Lerp(route[i - 1], route[i], t)));
      }
    });
  };

  const std::vector<Vec2> meetingPoints = MapPoints::InWorld("Building/ReferencePoint");
  const std::vector<Vec2> exits = MapPoints::InWorld("Building/BuildingRelease");
  ASSERT_EQ(meetingPoints.size(), 16U);
  ASSERT_EQ(exits.size(), 17U);
  for (size_t index = 0; index < meetingPoints.size(); ++index) {
    SCOPED_TRACE(index);
    // The loop also pairs a meeting point with itself, and such a route is held to the same rule
    // of at least two points.
    for (const Vec2 from : meetingPoints) expectRoute(from, meetingPoints[index]);
    for (const Vec2 from : exits) expectRoute(from, meetingPoints[index]);
    // The hotel's routes to its meeting point are checked above, but it is left out of the queue
    // checks.
    if (Blocks::AttractionAt(index) == BuildingType::Hotel) continue;
    // The index gives the facility id: index 0 reads QueuePoint_1001, index 4 reads
    // QueuePoint_1005.
    const std::vector<Vec2> slots = MapPoints::InWorld(fmt::format("Building/QueuePoint_{}", 1001 + index));
    for (const Vec2 slot : slots) {
      expectRoute(meetingPoints[index], slot);
      expectRoute(slot, slots.front());
    }
  }
}

TEST_F(MapLayout, EveryQueueLevelHasItsSlots) {
  Open({});
  for (const auto& [type, levels] : CsvReaderManager::Instance().BuildingQueueConfigDic()) {
    // Only the last level's QueueNum is compared, so this covers the earlier levels as long as the
    // number does not fall from level to level. Spare slots are allowed.
    EXPECT_LE(levels.back().QueueNum, std::ssize(MapPoints::Named(fmt::format("Building/QueuePoint_{}", IdOf(type)))));
  }
}

TEST_F(MapLayout, TheCameraCanReachEverythingOnOfferWithEachBlockEvenOnATallScreen) {
  // Set before Open so that the launch already sees the tall screen.
  host.screenSize = {1080, 2520};
  Open({});
  const auto& sights = InstanceManager::BuildingManager().CameraShowPots();
  for (const auto& [city, row] : InstanceManager::CityManager().CityConfigDic()) {
    // CityShowSize holds width and height joined by "#", and the view turns them into new camera
    // bounds.
    const auto size = Tokens(row.CityShowSize, "#");
    At("MainMapView")
        .Get<MainMapView>()
        .HandleSlidingBoundary(ConvertUtil::Str2Int(size[0]), ConvertUtil::Str2Int(size[1]));
    const auto& bounds = ResourcesHelper::Bounds();
    const Rect reach{{bounds.max_x_left, bounds.max_y_down}, {bounds.max_x_Right, bounds.max_y_up}};

    // Only the length of CanBuildIdList is used: a row listing six buildings takes the first six
    // sights, so the sights must stay in the order in which buildings are offered.
    std::vector<Vec2> places(sights.begin(), sights.begin() + std::ssize(row.CanBuildIdList));
    std::ranges::copy(VendingMachineManager::VendingMachinePosition, std::back_inserter(places));
    places.push_back(MapPoints::Named("Building/BuildingRelease").at(16));
    for (const Vec2 place : places) EXPECT_TRUE(reach.Contains(place)) << city << ": " << place.x << " " << place.y;
  }
}

TEST_F(MapLayout, TheBoundsFollowFromTheSizeOfTheLastBlockShown) {
  Open({.buildings = 6});
  const auto width = [](int city) {
    // std::stof stops at the "#", so only the width in front of it is read.
    return std::stof(InstanceManager::CityManager().CityConfigDic().at(city).CityShowSize);
  };
  // Looks the sprite up on each call, because Open() replaces the running game between the checks.
  const auto shownWidth = [] { return At("MainMapView/Background").Get<Sprite>().Width(); };
  EXPECT_EQ(shownWidth(), width(3));

  InstanceManager::CityManager().UnlockNewBlock();
  Open();
  // Unlocking the block alone leaves the picture as it was, even after a restart; it grows only
  // once a building there is unlocked.
  EXPECT_EQ(shownWidth(), width(3));
  InstanceManager::BuildingManager().UnlockBuilding(BuildingType::ThemePark, true);
  EXPECT_EQ(shownWidth(), width(4));

  At("MainMapView").Get<MainMapView>().HandleSlidingBoundary(4001, 5000);
  const auto& bounds = ResourcesHelper::Bounds();
  // The camera may move 438 + 1942 = 2380 across and 924 + 1196 = 2120 upwards, less than the 4001
  // by 5000 given, and the range is not centred on zero.
  EXPECT_THAT((std::array{bounds.max_x_left, bounds.max_x_Right, bounds.max_y_down, bounds.max_y_up}),
              testing::ElementsAre(-1942, 438, -1196, 924));
}

TEST_F(MapLayout, LoadingFillsItsBarInThreeSecondsAndOpensTheTutorialOrTheMainScreen) {
  Launch();
  Wait(1500ms);
  // Half of the three seconds has passed; the second value leaves room for one frame's rounding.
  EXPECT_THAT(TextOf("LoadingView/Bar"), testing::AnyOf("50%", "51%"));
  EXPECT_FALSE(GameUIUtils::HasShowWindow(WindowID::MainMapView));
  // The game is still running here, so Open() quits it and loads again from the start.
  Open();
  EXPECT_EQ(TopWindow(), WindowID::GuideView);
  EXPECT_FALSE(GameUIUtils::HasShowWindow(WindowID::Loading));
  EXPECT_TRUE(InstanceManager::ShipManager().IsStartGameAuto());

  InstanceManager::GuideManager().CompleteGuideForTest();
  Open();
  EXPECT_EQ(TopWindow(), WindowID::MainView);
}

}  // namespace
}  // namespace seafront
