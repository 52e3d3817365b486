/*
 * Plays a reset from the map window through the flight to the success window, and checks what the
 * new city keeps and what it loses. PayForReset, WaitForSuccess and DismissSuccess belong together
 * in that order, and the next reset starts from the main screen. SetUp puts in a table of three
 * levels before a test starts its city, so two resets reach the top. The tests also interrupt the
 * flight with taps and with a restart.
 */
#include "city/helicopter/PlaneManager.h"
#include "city/ship/ShipComponent.h"
#include "city/ship/ShipManager.h"
#include "config/CsvReaderManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/toys/ToyManager.h"
#include "platform/scene/Scene.h"
#include "play/DailyPlay.h"
#include "screens/reset/ResetManager.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ResetPlay : public DailyPlay {
 protected:
  static int Level() { return InstanceManager::ResetManager().CurrentLevel(); }
  static Vec2 CameraPlace() { return Scene::At("MainCamera").Position(); }
  static void Earn(const BigNumber& cash) { GameDataManager::Instance().GoodsChange(ItemType::Cash, cash, true); }

  void SetUp() override {
    // The levels multiply by 1, 2.5 and 9 and start with 30, 700 and 900 cash, so the cash after a
    // reset tells which row was used. The last level has a price of zero and nothing above it.
    host.resources.Override("CSV/reset_config.csv",
                            "reset_id,reset_multi,reset_multi_show_1,reset_multi_show_2,reset_cost_num,"
                            "reset_manager_resource,reset_money\n-\n"
                            "1,1,x1,x2.5,1#9,manager_1,30#0\n2,2.5,x2.5,x9,1#10,manager_2,700#0\n"
                            "3,9,x9,x9,0#0,manager_3,900#0\n");
  }

  void PayForReset() {
    Earn(InstanceManager::ResetManager().CurrentPrice());
    OpenFromMainScreen("MapBtn");
    const Vec2 button = ScreenPositionOf("ResetCityView/Reset");
    Tap("ResetCityView/Reset");
    // The second tap hits the place of the button after the reset has begun, and must not start
    // another one.
    TapAt(button);
  }

  void WaitForSuccess() {
    RunUntil([] { return IsOpen(WindowID::RestSucessHinkView); }, 6s);
    Wait(500ms);
  }

  void DismissSuccess() {
    Tap("RestSucessHinkView/Close");
    Wait(300ms);
  }
};

TEST_F(ResetPlay, ABusyCityStartsOverAtTheNewMultiplierWithToysAndGoldKept) {
  StartInCity(*this, {.buildings = 6, .stage = 2});
  GiveToy(48, 3);
  const std::int64_t gold = Gold();

  const ShipComponent& ship = At("Town/Ship").Get<ShipComponent>();
  const auto isServing = [] {
    return std::ranges::any_of(Buildings().GetUnlockBuildingIdList(),
                               [](int id) { return Buildings().GetRuntimeData(id).IsTiming; });
  };
  // The price is earned and the map opened first, while the city plays on behind the window. The
  // reset can then be pressed at the very moment when ship, building and helicopter are all busy.
  Earn(InstanceManager::ResetManager().CurrentPrice());
  OpenFromMainScreen("MapBtn");
  RunUntil([&] { return ship.CurState() == ShipComponent::SelfState::LEFT; }, 5min);
  RunUntil(isServing);
  MoveClock(std::chrono::seconds(CsvReaderManager::Instance().BaseConfig().vip_helicopter_cd + 1));
  RunUntil([] { return InstanceManager::PlaneManager().IsNeedShowPlane(); });
  Step(10);
  // Checked again because a service may have ended while the helicopter was on its way.
  ASSERT_TRUE(isServing());
  ASSERT_TRUE(IsShown("Town/Helicopter"));
  ASSERT_NE(ship.CurState(), ShipComponent::SelfState::IDLE);

  Press("ResetCityView/Reset");
  EXPECT_TRUE(IsShown("UnlockCityAnimaView/Mist"));
  RunUntil([] { return !IsOpen(WindowID::UnlockCityAnimaView); }, 1s);
  // Movement stays locked after the animation window has closed, since the flight is still going
  // on.
  EXPECT_FALSE(GameDataManager::Instance().IsCanMove);
  WaitForSuccess();
  EXPECT_EQ(CameraPlace(), Vec2{});
  EXPECT_EQ(TextOf("RestSucessHinkView/Level"), "2");
  EXPECT_EQ(TextOf("RestSucessHinkView/Before"), "x1");
  EXPECT_EQ(TextOf("RestSucessHinkView/After"), "x2.5");
  DismissSuccess();

  EXPECT_EQ(Cash(), 700);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(InstanceManager::ToyManager().GetBaseToySaveModelById("48")->TotalHadNums, 3);
  EXPECT_THAT(Buildings().GetUnlockBuildingIdList(), ElementsAre(1001));
  EXPECT_FALSE(IsShown("Town/Helicopter"));
  // Dragging to the left moves the camera to the right, which proves that the lock is gone.
  DragAt({0, 0}, {-200, 0});
  Wait(1s);
  EXPECT_GT(CameraPlace().x, 50);

  // Read at level 2, so it already holds the multiplier of 2.5. It is compared with the price at
  // level 1 in the last step.
  const double price = Buildings().GetBuildingPrice(BuildingType::Restaurant).CurrentDoubleNumber();
  RunUntil([] { return Buildings().GetRuntimeData(1001).IsTiming; }, 3min);
  Wait(1min);
  EXPECT_GT(Cash(), 700 + price);
  ComeBackAfter(0s);
  EXPECT_EQ(Level(), 2);
  // Writing the level back to 1 shows the price without the multiplier: a price of 10 there would
  // have been 25 at level 2.
  CommonDataHandler::Instance().SetResetLevel(1);
  EXPECT_DOUBLE_EQ(Buildings().GetBuildingPrice(BuildingType::Restaurant).CurrentDoubleNumber() * 2.5, price);
}

TEST_F(ResetPlay, TheButtonFollowsTheCashUntilTheHighestLevel) {
  StartInCity(*this);
  OpenFromMainScreen("MapBtn");
  EXPECT_FALSE(CanTap("ResetCityView/Reset"));
  EXPECT_THAT(TextOf("ResetCityView/Reset/Price"), StartsWith("[2E2E2E]"));
  GameDataManager::Instance().ResetCurrencyNum();
  Earn(InstanceManager::ResetManager().CurrentPrice());
  // The window has stayed open since the button was disabled, so it must follow the cash without
  // being opened again.
  EXPECT_TRUE(CanTap("ResetCityView/Reset"));
  EXPECT_THAT(TextOf("ResetCityView/Reset/Price"), StartsWith("[753A0B]"));
  Tap("ResetCityView/Close");

  for (const int level : {2, 3}) {
    PayForReset();
    WaitForSuccess();
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(SpriteOf("RestSucessHinkView/Portrait"), fmt::format("manager_{}", level));
    DismissSuccess();
  }
  OpenFromMainScreen("MapBtn");
  EXPECT_FALSE(IsShown("ResetCityView/Reset"));
  EXPECT_EQ(TextOf("ResetCityView/Highest/Now"), "x9");
}

TEST_F(ResetPlay, AResetWithdrawsTheCruiseOfferUntilItsCountdownHasRunAgain) {
  StartInCity(*this);
  ShipManager& ship = InstanceManager::ShipManager();
  // With the other countdown at 1000, the return of the button depends on the one of 20. Both are
  // set before Start, which begins the countdown.
  Tuning().vip_ship_cd = 1000;
  Tuning().vip_ship_ctd_cd = 20;
  ship.Start();
  RunUntil([] { return IsShown("MainView/CruiseBtn"); });

  PayForReset();
  WaitForSuccess();
  DismissSuccess();
  // The offer was on screen when the reset began. It has to go and come back after a new
  // countdown.
  EXPECT_EQ(ship.ShipStage(), ShipManager::Invisible);
  EXPECT_FALSE(IsShown("MainView/CruiseBtn"));
  RunUntil([] { return IsShown("MainView/CruiseBtn"); });
  EXPECT_EQ(ship.ShipStage(), ShipManager::ReadyToCall);
}

TEST_F(ResetPlay, TapsOrAQuitDuringTheFlightLeaveACityThatCanBePlayed) {
  StartInCity(*this, {.buildings = 3});
  PayForReset();
  // The taps sweep five places across the screen, from x = -300 to 300 in steps of 150, until the
  // flight ends. The limit of 200 keeps a flight that does not end from looping forever.
  for (int tap = 0; !IsOpen(WindowID::RestSucessHinkView); ++tap) {
    ASSERT_LT(tap, 200);
    TapAt({static_cast<float>(tap % 5 * 150 - 300), 300});
  }
  Wait(500ms);
  DismissSuccess();
  // Taps may have opened other windows on the way. At most three are closed before the main screen
  // must be on top.
  for (int windows = 0; GameUIUtils::GetCurrentTopWindow() != WindowID::MainView; ++windows) {
    ASSERT_LT(windows, 3);
    GameUIUtils::CloseWindow(GameUIUtils::GetCurrentTopWindow());
  }
  EXPECT_TRUE(GameDataManager::Instance().IsCanMove);

  PayForReset();
  // The restart comes in the middle of the second flight. Level 3 and its 900 cash must already be
  // saved by then, and the restarted game must not keep the screen locked.
  Wait(500ms);
  ComeBackAfter(0s);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Cash(), 900);
  EXPECT_TRUE(CanTap("MainView/MapBtn"));
}

}  // namespace
}  // namespace seafront
