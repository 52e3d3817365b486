/*
 * Drives the running map with fingers, the wheel and messages, then reads where the main camera
 * stands and how large its view is. Each test opens a default city first and lets time pass where
 * a movement needs it. A check placed right after a message, with no frame between, tells a jump
 * from a glide. IsCanMove is the shared hold: false during an unlock glide, true once the camera
 * has arrived.
 */
#include "city/map/MapTest.h"

#include "city/buildings/BuildingManager.h"
#include "city/map/Blocks.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "platform/input/Input.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {
namespace {

class MapCamera : public MapTest {
 protected:
  static float DistanceTo(Vec2 place) { return Distance(CameraPlace(), place); }
  // The index is the facility id minus 1001, so 1016 is looked up at 15; at() throws if the index
  // is out of range.
  static Vec2 WindowSight(size_t index) { return InstanceManager::BuildingManager().BuildingShowPos().at(index); }
};

TEST_F(MapCamera, TheMapFollowsADragInEveryFrameAndStopsAtItsEdge) {
  Open({});
  Input::Current().FingerDown(0, {300, 200});
  for (float frame = 1; frame <= 40; ++frame) {
    const Vec2 before = CameraPlace();
    // The finger moves by (8, 6) per frame, a length of 10, so the camera has to travel about 10
    // times its own size. The first four frames are left out of the comparison.
    Input::Current().FingerMove(0, Vec2{300, 200} - Vec2{8, 6} * frame);
    Step();
    if (frame > 4) {
      EXPECT_NEAR(Distance(before, CameraPlace()) / CameraSize(), 10, 2) << frame;
    }
  }
  Input::Current().CancelTouches();

  for (int swipe = 0; swipe < 6; ++swipe) DragAt({-400, -400}, {800, 800});
  Wait(2s);
  EXPECT_LE(DistanceTo({ResourcesHelper::Bounds().max_x_left, ResourcesHelper::Bounds().max_y_down}), 1);
}

TEST_F(MapCamera, TheWheelZoomsBetweenItsLimitsEvenInACorner) {
  Open({});
  for (const Vec2 place :
       {Vec2{0, 0}, Vec2{ResourcesHelper::Bounds().max_x_left, ResourcesHelper::Bounds().max_y_down}}) {
    LookAt(place);
    // Positive notches shrink the view and negative ones widen it; ten of them must end exactly on
    // the limit, 0.9 or 1.5.
    for (const auto& [notches, size] : {std::pair{10.0F, 0.9F}, {-10.0F, 1.5F}}) {
      Wheel(notches);
      Wait(1s);
      EXPECT_EQ(CameraSize(), size);
    }
  }
}

TEST_F(MapCamera, AWindowOnTopStopsThePlayerButASwipeClosesTheIncomePopUp) {
  Open({});
  GameUIUtils::ShowWindow(WindowID::ManagerView);
  DragAt({0, 0}, {300, 200});
  Wheel(3);
  Wait(1s);
  EXPECT_EQ(CameraPlace(), Vec2(0, 0));
  // Three positive notches would take the size below 1.5, so the full value shows that they had no
  // effect behind the window.
  EXPECT_EQ(CameraSize(), 1.5F);

  GameUIUtils::CloseWindow(WindowID::ManagerView);
  GameUIUtils::ShowWindow(WindowID::MainIncomeInfoView);
  DragAt({0, 0}, {300, 200});
  EXPECT_EQ(TopWindow(), WindowID::MainView);
  EXPECT_LT(CameraPlace().x, -200);
}

TEST_F(MapCamera, ClosingAnyFacilityWindowReleasesTheHoldSoThatAnUnlockGlideArrives) {
  Open({});
  // Runs through 1, 2 and 3, since each round needs a building whose unlock has not yet caused a
  // glide.
  size_t next = 1;
  for (const auto& [window, id] :
       {std::pair{WindowID::BuildingView, 1001}, {WindowID::HotelView, 1016}, {WindowID::TollStationView, 1017}}) {
    GameUIUtils::ShowWindow(window);
    Send(MessageName::UpdateBuildingShowPostion, id);
    // Still far away right after the message, which proves a glide and not a jump.
    EXPECT_GT(DistanceTo(WindowSight(id - 1001)), 100);
    Wait(2s);
    EXPECT_LE(DistanceTo(WindowSight(id - 1001)), 1);
    GameUIUtils::CloseWindow(window);

    InstanceManager::BuildingManager().UnlockBuilding(Blocks::AttractionAt(next), true);
    EXPECT_FALSE(GameDataManager::Instance().IsCanMove);
    Wait(2s);
    EXPECT_TRUE(GameDataManager::Instance().IsCanMove);
    EXPECT_LE(DistanceTo(InstanceManager::BuildingManager().CameraShowPots().at(next++)), 10);
  }

  InstanceManager::BuildingManager().UnlockBuilding(BuildingType::Bar, true);  // As after a reset: seen before.
  EXPECT_TRUE(GameDataManager::Instance().IsCanMove);
}

TEST_F(MapCamera, BeforeTheLastTutorialStepItJumpsToAFacilityAndStays) {
  Open({});
  CommonDataHandler::Instance().SetCurrentCompleteTriggleGuideIndex(9);
  Send(MessageName::UpdateBuildingShowPostion, 1016);
  EXPECT_EQ(CameraPlace(), WindowSight(15));
  Wait(1s);
  EXPECT_EQ(CameraPlace(), WindowSight(15));
}

TEST_F(MapCamera, ItFliesInAfterAResetAndJumpsWhereATaskPoints) {
  Open({});
  // Cleared by hand, so that the true expected below has to come from the end of the flight.
  GameDataManager::Instance().IsCanMove = false;
  Send(MessageName::ResetMoveCameraBegin);
  EXPECT_EQ(CameraPlace(), Vec2(-1700, -720));
  Wait(2100ms);
  EXPECT_EQ(CameraPlace(), Vec2(0, 0));
  EXPECT_TRUE(GameDataManager::Instance().IsCanMove);

  const auto& sights = InstanceManager::BuildingManager().CameraShowPots();
  Send(MessageName::TaskMoveCameraToBuiling, 1003);
  EXPECT_EQ(CameraPlace(), sights.at(2));
  Send(MessageName::TaskMoveCameraToBlock, 2);
  Wait(1s);
  EXPECT_EQ(CameraPlace(), sights.at(5));
}

}  // namespace
}  // namespace seafront
