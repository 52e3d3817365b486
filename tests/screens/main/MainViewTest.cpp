/*
 * Checks the main screen's buttons, red dots, sliding offers and side panels, and which window
 * greets a returning player. Some tests play through taps, while others send the messages that
 * windows would send, which sets up a state without opening the window itself. Timed offers are
 * brought forward by running their managers' updates directly. The last tests cover the layout on
 * a tall screen and whether the next block can be dragged clear of the panels.
 */
#include <fmt/core.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "city/ship/ShipManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/base/EnumNames.h"
#include "screens/reset/ResetManager.h"
#include "services/shop/ShopManager.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

class MainScreen : public Play {
 protected:
  // Waits a second so that a greeting window has time to open before the test looks for it.
  void ComeBackAfter(Duration away) {
    ComeBack(away);
    Wait(1s);
  }

  /// Runs the countdowns down without the frames in between.
  static void OfferSpeedUp() {
    // Calls the update until the entrance is due, so no game time passes and the screen still has
    // to slide the button in afterwards.
    auto& speedUp = InstanceManager::BuildingSpeedUpManager();
    while (!speedUp.IsShowEntrance()) speedUp.UpdateShowState();
  }
  static void OfferCruise() {
    auto& ship = InstanceManager::ShipManager();
    // The ship is started first; the loop then updates it until it should be displayed.
    ship.Start();
    while (!ship.ShouldDisplay()) ship.UpdateState();
  }

  long TimesPlayed(std::string_view sound) const {
    // Compares the end of the path, so callers can name a sound without its folder.
    return std::ranges::count_if(host.audio.played, [sound](const std::string& path) { return path.ends_with(sound); });
  }
};

TEST_F(MainScreen, EveryButtonOpensItsWindow) {
  StartInCity(*this);
  const std::pair<const char*, WindowID> buttons[] = {
      {"CollectBtn", WindowID::ToyNewView},
      {"ManagerBtn", WindowID::ManagerView},
      {"VideoBtn", WindowID::VIPPublicizeView},
      {"SettingBtn", WindowID::SettingView},
      {"MapBtn", WindowID::ResetCityView},
      {"EggFrenzyBtn", WindowID::EggFrenzyView},
      {"RouletteBtn", WindowID::RouletteView},
      {"OfflineManagerBtn", WindowID::GeneralManagerView},
      {"SubscriptionBtn", WindowID::SubscriptionView},
      {"ShopBtn", WindowID::ShopView},
      {"SpeedUpBtn", WindowID::WatchVideoView},
      {"CruiseBtn", WindowID::WatchVideoView},
  };
  // The last two buttons in the list exist only while their offers run, so both offers are made
  // before the loop.
  OfferSpeedUp();
  OfferCruise();
  for (const auto& [button, window] : buttons) {
    Wait(1s);
    Press(std::string("MainView/") + button);
    // Compares names instead of numbers, so a failure tells which window was on top.
    EXPECT_EQ(NameOf(GameUIUtils::GetCurrentTopWindow()), NameOf(window)) << button;
    GameUIUtils::CloseWindow(window);
  }
  EXPECT_EQ(TimesPlayed("StoreView_Open"), 1);
}

TEST_F(MainScreen, AnUpdateIsGreetedOnceAndOfflineIncomeThenReturns) {
  StartInCity(*this);
  CommonDataHandler::Instance().SetHasGetCompensation(false);
  host.device.info.applicationVersion = "2.4.0";
  // Two hours away would normally bring the offline income, as the second return shows. The
  // greeting for the new version takes its place this once.
  ComeBackAfter(2h);
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::CompensationView);
  EXPECT_FALSE(IsOpen(WindowID::OfflineView));
  Tap("CompensationView/Close");
  Wait(1s);
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::MainView);

  ComeBackAfter(2h);
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::OfflineView);
}

TEST_F(MainScreen, EachDayOfPlayIsStampedOnce) {
  // Rounds up to the next midnight and steps back 20 seconds. The first return still falls on the
  // same day, and the second, 15 seconds longer, lands on the next.
  host.clock.now = std::chrono::ceil<std::chrono::days>(host.clock.now) - 20s;
  StartInCity(*this);
  ComeBackAfter(1s);
  EXPECT_THAT(CommonDataHandler::Instance().CurrentOpenDateData(), testing::SizeIs(1));
  ComeBackAfter(15s);
  EXPECT_THAT(CommonDataHandler::Instance().CurrentOpenDateData(), testing::SizeIs(2));
}

TEST_F(MainScreen, OffersCloseUpEvenWhileOneIsSlidingIn) {
  StartInCity(*this);
  OfferSpeedUp();
  Wait(2s);
  const Vec2 firstSlot = ScreenPositionOf("MainView/SpeedUpBtn");
  // Announces the offer again although it is already shown; the sound must not play a second time.
  MessageManager::Instance().SendMessage(MessageName::BuildingSpeedUpStateChangeAction);
  EXPECT_EQ(TimesPlayed("WorkSpeedUp"), 1);

  OfferCruise();
  // Too short for the cruise button to finish sliding in, so the first offer disappears in the
  // middle of its movement.
  Wait(200ms);
  InstanceManager::BuildingSpeedUpManager().GiveUpChance();
  Wait(2s);
  EXPECT_FALSE(IsShown("MainView/SpeedUpBtn"));
  EXPECT_EQ(SpriteOf("MainView/CruiseBtn/Icon"), "icon_call_cruise");
  EXPECT_EQ(ScreenPositionOf("MainView/CruiseBtn"), firstSlot);

  OfferSpeedUp();
  Wait(2s);
  // The returning offer joins the end of the column, one slot of 160 below the first.
  EXPECT_NEAR(ScreenPositionOf("MainView/SpeedUpBtn").y, firstSlot.y - 160, 0.1);
}

TEST_F(MainScreen, DotsFollowWhatWaitsForThePlayer) {
  StartInCity(*this);
  EXPECT_FALSE(IsShown("MainView/MapBtn/RedNote"));
  // Gives exactly the price of a reset, the least that should light the dot.
  GameDataManager::Instance().GoodsChange(ItemType::Cash, InstanceManager::ResetManager().CurrentPrice(), true);
  EXPECT_TRUE(IsShown("MainView/MapBtn/RedNote"));

  EXPECT_TRUE(IsShown("MainView/ShopBtn/RedNote")) << "the day's free box";
  InstanceManager::ToyFreeRewardManager().ChiocFreeProp();
  // The free box was taken without the shop, so the message that the shop has closed is sent by
  // hand to make the dots refresh.
  MessageManager::Instance().SendMessage(MessageName::OnWindowClose, WindowID::ShopView);
  EXPECT_FALSE(IsShown("MainView/ShopBtn/RedNote"));
  InstanceManager::ShopManager().BuyCashBox(1, 1);
  EXPECT_TRUE(IsShown("MainView/ShopBtn/RedNote"));
}

TEST_F(MainScreen, SidePanelsMakeWayForAFacilityWindow) {
  StartInCity(*this);
  OfferSpeedUp();
  Wait(1s);
  const auto sidesInReach = [] { return std::pair(CanTap("MainView/ShopBtn"), CanTap("MainView/SpeedUpBtn")); };
  auto& bus = MessageManager::Instance();

  bus.SendMessage(MessageName::UpdateBuildingShowPostion, 1001);
  // Another window closing must not bring the panels back; that is left to the facility window.
  bus.SendMessage(MessageName::OnWindowClose, WindowID::CashShortageView);
  Wait(500ms);
  EXPECT_EQ(sidesInReach(), std::pair(false, false));
  EXPECT_FALSE(IsShown("MainView/TaskBar"));

  bus.SendMessage(MessageName::OnWindowClose, WindowID::BuildingView);
  Wait(500ms);
  EXPECT_EQ(sidesInReach(), std::pair(true, true));
  EXPECT_TRUE(IsShown("MainView/TaskBar"));
}

TEST_F(MainScreen, ACompletedTaskIsAnnouncedOnlyWhileAFacilityWindowHidesTheList) {
  StartInCity(*this);
  auto& bus = MessageManager::Instance();
  // No facility window is open yet, so the same message that shows the hint below must do nothing
  // here.
  bus.SendMessage(MessageName::ShowTaskCompletHintView, 1);
  EXPECT_FALSE(IsShown("MainView/TaskHint"));

  bus.SendMessage(MessageName::UpdateBuildingShowPostion, 1001);
  bus.SendMessage(MessageName::ShowTaskCompletHintView, 1);
  Wait(500ms);
  EXPECT_TRUE(IsShown("MainView/TaskHint"));
  bus.SendMessage(MessageName::OnWindowClose, WindowID::BuildingView);
  // Checked without waiting: the hint has to go at once with the facility window.
  EXPECT_FALSE(IsShown("MainView/TaskHint"));
}

TEST_F(MainScreen, LeavesDuringACityResetAndReturnsWithTheNewLevel) {
  StartInCity(*this);
  auto& reset = InstanceManager::ResetManager();
  GameDataManager::Instance().GoodsChange(ItemType::Cash, reset.CurrentPrice(), true);
  reset.FireReset();
  // Long enough for the panels to leave, while the reset is still running.
  Wait(400ms);
  for (const char* button : {"SettingBtn", "ShopBtn", "MapBtn", "VideoBtn"}) {
    EXPECT_FALSE(CanTap(std::string("MainView/") + button)) << button;
  }

  RunUntilOpen(WindowID::RestSucessHinkView);
  GameUIUtils::CloseWindow(WindowID::RestSucessHinkView);
  Wait(1s);
  EXPECT_TRUE(CanTap("MainView/MapBtn"));
  EXPECT_EQ(TextOf("MainView/MapBtn/Level"), "2");
  EXPECT_FALSE(IsShown("MainView/MapBtn/RedNote"));
}

TEST_F(MainScreen, KeepsToTheEdgesOfATallScreenAndClearOfItsNotch) {
  host.screenSize = {1080, 2340};
  host.device.info.model = "iPhone13,2";
  StartInCity(*this);
  // Half of 2340 is 1170, the distance from the centre to either edge. The settings button is
  // expected at 1042 and the manager button at -1070.
  EXPECT_NEAR(ScreenPositionOf("MainView/SettingBtn").y, 1170 - 76 - 52, 0.1);
  EXPECT_NEAR(ScreenPositionOf("MainView/ManagerBtn").y, -1170 + 100, 0.1);
}

/// The parameter is the number of attractions that stand.
class MainScreenOverTheFrontier : public Play, public testing::WithParamInterface<int> {};

TEST_P(MainScreenOverTheFrontier, TheBlockOnOfferCanBeDraggedClearOfThePanels) {
  StartInCity(*this, {.buildings = GetParam()});
  // Blocks are numbered from 1001, so with 5 attractions standing the next on offer is 1006.
  const std::string offer = fmt::format("PlotUnlockTip_{}/Offer", 1001 + GetParam());
  for (int drags = 0; drags < 20; ++drags) {
    // Drags against half of the remaining offset, at most 400 along each axis. An offer at x =
    // 1000 asks for -500 and gets -400, while one at 300 gets -150, so the repeated drags close in
    // on the centre.
    DragAt({}, glm::clamp(ScreenPositionOf(offer) * -0.5F, Vec2(-400), Vec2(400)), 1s);
    Wait(1s);
  }
  EXPECT_LT(glm::length(ScreenPositionOf(offer)), 300);
}

// Range leaves out its end, so the cases are 5 to 13 and the blocks on offer 1006 to 1014.
INSTANTIATE_TEST_SUITE_P(EveryBlock, MainScreenOverTheFrontier, testing::Range(5, 14));

}  // namespace
}  // namespace seafront
