/*
 * Plays on the real map through taps, messages and waiting, and checks what shows, which window
 * opens and what is paid. Each test begins with `Open`, which brings up the city in the state
 * asked for; called again without an argument, it loads the map anew from the save. Changes reach
 * the map through the managers or through messages that a test sends itself. Cash is often set to
 * the exact price or just below it, so that the limit itself is checked.
 */
#include "city/map/MapTest.h"

#include "city/ambient/PeoplePatrol.h"
#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/toll/TollStationManager.h"
#include "city/vending/VendingMachineManager.h"
#include "config/city/CityConfigModel.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "core/numbers/BigNumber.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "platform/base/Color.h"
#include "platform/input/Collider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "screens/reset/ResetManager.h"
#include "screens/tutorial/GuideManager.h"
#include "support/MessageLog.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CityMap : public MapTest {
 protected:
  static BigNumber PriceOf(BuildingType type) {
    return InstanceManager::BuildingManager().GetBuildingConfig(type).UnlocBuildingCost;
  }
  static Color TintOf(std::string_view path) { return At(path).Get<Widget>().Tint(); }
  /// Of the site's cover and of what lies on it.
  static void ExpectCoverTint(std::string_view block, Color tint) {
    EXPECT_EQ(TintOf(fmt::format("{}/Cover", block)), tint) << block;
    EXPECT_EQ(TintOf(fmt::format("{}/Cover/Sprite", block)), tint) << block;
  }
  /// The names of the group's children that show.
  static std::vector<std::string> Shown(std::string_view group) {
    std::vector<std::string> names;
    for (const auto& child : At(group).Children()) {
      // A child counts only if its parents show too, so a hidden group gives an empty list.
      if (child->ActiveInHierarchy()) names.push_back(child->Name());
    }
    return names;
  }
  // The reset has a price, so the cash is first set to exactly that; the step lets the map follow
  // before it is checked.
  void ResetCity() {
    SetCash(InstanceManager::ResetManager().CurrentPrice());
    InstanceManager::ResetManager().FireReset();
    Step();
  }
};

TEST_F(CityMap, DuringTheTutorialNothingIsOfferedAndNoFacilityOpens) {
  Open();
  // Cash is ample, so it can only be the tutorial that holds the offers back.
  SetCash(BigNumber(1e12));
  EXPECT_THAT(Shown("CityMap/BuildableHint"), IsEmpty());
  EXPECT_FALSE(IsShown("Arrow_Hotel") || IsShown("Arrow_TollStation") || IsShown("Arrow_Billboard"));
  EXPECT_FALSE(At("Arrow_1001/Arrow").Get<Sprite>().Enabled());
  for (const char* path : {"RestaurantBlock/1001", "Hotel", "TollStation", "Billboard", "VendingMachine_1/Collect"}) {
    TapOnMap(path);
    EXPECT_EQ(TopWindow(), WindowID::GuideView) << path;
  }

  InstanceManager::GuideManager().CompleteGuideForTest();
  Send(MessageName::GuideComplete6);
  EXPECT_THAT(Shown("CityMap/BuildableHint"), ElementsAre("Build_1002", "Build_1003", "Build_1004", "Build_1005"));
  TapOnMap("VendingMachine_1/Collect");  // The machines have not started yet.
}

TEST_F(CityMap, ATapOpensEachFacility) {
  Open({.buildings = 14});
  const auto expectOpens = [this](std::string_view path, WindowID window) {
    TapOnMap(path);
    EXPECT_EQ(TopWindow(), window) << path;
    // Left open, the window would lie over the map for the next tap.
    GameUIUtils::CloseWindow(window);
    Step();
  };
  expectOpens("Hotel", WindowID::HotelView);
  expectOpens("TollStation", WindowID::TollStationView);
  expectOpens("Billboard", WindowID::ManagerView);
  for (size_t index = 0; index < 14; ++index) {
    expectOpens(fmt::format("Block/{}", 1001 + index), WindowID::BuildingView);
    // The tap also selects the building: ids run from 1001 in the order of `Blocks::AttractionAt`.
    EXPECT_EQ(InstanceManager::BuildingManager().CurrentBuildingType(), Blocks::AttractionAt(index));
  }
}

TEST_F(CityMap, ASignBuildsOnlyWithEnoughCashAndTheBuildingShowsAfterTheSite) {
  Open({});
  // One percent short of the price: the sign can be tapped, but leads to the shortage window.
  SetCash(PriceOf(BuildingType::CourierCompany).Times(0.99));
  TapOnMap("Build_1004/Build");
  EXPECT_EQ(TopWindow(), WindowID::CashShortageView);
  GameUIUtils::CloseWindow(WindowID::CashShortageView);

  SetCash(PriceOf(BuildingType::CourierCompany));
  MessageLog log{MessageName::BuildingAnimationFinishAction};
  TapOnMap("Build_1004/Build");
  EXPECT_EQ(Cash(), 0);
  // The site stays for at least 2.4 seconds and has given way to the building by 2.7; its cover
  // must not go earlier.
  Wait(2400ms);
  EXPECT_FALSE(IsShown("Build_1004") || IsShown("CourierCompanyBuilding"));
  EXPECT_TRUE(IsShown("UnlockNewBuilding_0") && IsShown("CourierCompanyBlock/Cover"));
  Wait(300ms);
  EXPECT_TRUE(IsShown("CourierCompanyBuilding/Look1"));
  EXPECT_FALSE(IsShown("UnlockNewBuilding_0") || IsShown("CourierCompanyBlock/Cover"));
  EXPECT_THAT(log.Take(), ElementsAre("BuildingAnimationFinishAction"));
}

TEST_F(CityMap, TwoQuickBuildsBothClearTheirSites) {
  Open({});
  InstanceManager::BuildingManager().UnlockBuilding(BuildingType::CourierCompany, true);
  Wait(1s);
  // Falls into the first site's animation, which must still run to its end and lift its own cover.
  InstanceManager::BuildingManager().UnlockBuilding(BuildingType::Bar, true);
  Wait(3s);
  EXPECT_FALSE(IsShown("CourierCompanyBlock/Cover"));
}

TEST_F(CityMap, BlocksAreBoughtOneByOneAndEachWaitsForTheLastBuilding) {
  // Six buildings fill the blocks up to 1006, so the next offer is for 1007.
  Open({.buildings = 6});
  EXPECT_THAT(Shown("BlockUnlock"), ElementsAre("PlotUnlockTip_1007"));
  EXPECT_EQ(TintOf("ThemeParkBlock"), Blocks::Unbought());
  ExpectCoverTint("ThemeParkBlock", Blocks::Unbought());
  EXPECT_TRUE(IsShown("PlotUnlockTip_1007/Lawn"));
  const BigNumber price = InstanceManager::CityManager().CityConfigDic().at(3).CityUnlockCost;
  SetCash(BigNumber(price).Times(0.99));
  EXPECT_FALSE(At("PlotUnlockTip_1007/Offer/Buy").Get<Collider>().Enabled());

  SetCash(price);
  MessageLog log{MessageName::BuyNewBlockAction, MessageName::NewBlockCdOverAction};
  TapOnMap("PlotUnlockTip_1007/Offer/Buy");
  EXPECT_THAT(log.Take(), ElementsAre("BuyNewBlockAction 1007", "NewBlockCdOverAction 1007"));
  EXPECT_EQ(Cash(), 0);
  // The first pass checks the running map, the second a map loaded from the save. `Open` follows
  // the second pass too, so the unlocking below starts from a loaded map as well.
  for (int start = 0; start < 2; ++start, Open()) {
    EXPECT_EQ(TintOf("ThemeParkBlock"), Color::White());
    ExpectCoverTint("ThemeParkBlock", Color::White());
    EXPECT_THAT(Shown("BlockUnlock"), IsEmpty());
    EXPECT_THAT(Shown("CityMap/BuildableHint"), ElementsAre("Build_1007"));
    EXPECT_THAT(Shown("Billboard"), ElementsAre("Poster3"));
  }

  // 1007 was the one building the bought blocks still lacked, so the next block comes up for sale.
  InstanceManager::BuildingManager().UnlockBuilding(BuildingType::ThemePark, true);
  EXPECT_THAT(Shown("BlockUnlock"), ElementsAre("PlotUnlockTip_1008"));
}

TEST_F(CityMap, ASavedCountdownHoldsTheSignBackUntilTimeGoldOrOffersEndIt) {
  Open({.buildings = 5});
  InstanceManager::CityManager().UnlockNewBlock();
  const CityConfigModel block = InstanceManager::CityManager().CityConfigModel();
  const auto startWithLeft = [&](int seconds) {
    // The save holds the start of the countdown. A start of now, less the full time, plus 10
    // leaves 10 seconds.
    CommonDataHandler::Instance().SetUnlockNewBlockTimeDic(
        {{"1006", TimeUtils::GetCurrentUTSeconds() - block.BlockUnlockTime + seconds}});
    Open();
    EXPECT_TRUE(IsShown("PlotUnlockTip_1006/Countdown"));
    EXPECT_FALSE(IsShown("Build_1006"));
  };
  const auto expectEnded = [] {
    EXPECT_TRUE(IsShown("Build_1006") && !IsShown("PlotUnlockTip_1006"));
    EXPECT_EQ(TintOf("CinemaMallBlock"), Color::White());
    EXPECT_EQ(CommonDataHandler::Instance().CurrentCityId(), 2);
  };

  startWithLeft(10);
  // Opening the map has used up part of the ten seconds, so nine more are enough.
  Wait(9s);
  expectEnded();

  GameDataManager::Instance().SetGlodBrickCount(block.BlockUnlockGoldNum);
  startWithLeft(100);
  TapOnMap("PlotUnlockTip_1006/Finish");
  EXPECT_EQ(GameDataManager::Instance().GlodBrickCount(), 0);
  expectEnded();

  // Each use of the offer takes off `BlockUnlockAd` seconds. About 60 remain after the first, less
  // those spent on opening and tapping; the second covers what is left and ends the countdown.
  startWithLeft(block.BlockUnlockAd + 60);
  TapOnMap("PlotUnlockTip_1006/Shorten");
  EXPECT_NEAR(Blocks::CountdownLeft(BuildingType::CinemaMall), 56, 2);
  TapOnMap("PlotUnlockTip_1006/Shorten");
  expectEnded();
}

TEST_F(CityMap, AFullCityStartsAsItWasSavedAndAResetTakesItBackToTheFirstBlock) {
  Open({.buildings = 14, .stage = 17});
  EXPECT_THAT(Shown("BlockUnlock"), IsEmpty());
  EXPECT_EQ(Count("Block/Cover"), 0U);
  EXPECT_TRUE(IsShown("vehicle_store_track/Sprite"));
  EXPECT_TRUE(IsShown("RestaurantBuilding/Look3") && IsShown("restaurant_statue"));
  EXPECT_FALSE(IsShown("RestaurantBuilding/Look1") || IsShown("restaurant_signboard"));

  // The reset has to undo what the map has piled up: later looks, stage pieces, posters and bought
  // blocks.
  ResetCity();
  EXPECT_THAT(Shown("CityMap/Building"), ElementsAre("RestaurantBuilding"));
  EXPECT_THAT(Shown("RestaurantBuilding"), ElementsAre("Sprite", "Look1", "Stage0"));
  EXPECT_EQ(Shown("CityMap/Block").size(), 6U);
  EXPECT_THAT(Shown("BlockUnlock"), ElementsAre("PlotUnlockTip_1006"));
  EXPECT_THAT(Shown("Billboard"), ElementsAre("Poster1"));
  // This site belongs to the first block: bought, but empty again.
  EXPECT_TRUE(IsShown("CourierCompanyBlock/Cover"));
  for (const char* block : {"ScienceMuseumBlock", "BeachResortBlock"}) ExpectCoverTint(block, Blocks::Unbought());

  // Built anew, the bar must start with its first look, not with the one it had at stage 17.
  InstanceManager::BuildingManager().UnlockBuilding(BuildingType::Bar, true);
  Wait(3s);
  EXPECT_THAT(Shown("BarBuilding"), ElementsAre("Sprite", "Look1", "Stage0"));
}

TEST_F(CityMap, ANewStageAddsItsPieceAndSwapsTheThemeParksPost) {
  Open({.buildings = 7, .stage = 1});
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const auto upgradedPosts = [] {
    return std::ranges::count_if(At("ThemeParkPotHelper").AllInChildren<Sprite>(), [](const Sprite* post) {
      return post->SpriteName().find("upgraded") != std::string::npos;
    });
  };
  EXPECT_EQ(upgradedPosts(), 2);
  EXPECT_FALSE(IsShown("theme_park_signboard"));

  const BuildingType park = BuildingType::ThemePark;
  // Raises the park by just the levels missing to its next stage, at no cost.
  buildings.UpgradeBuilding(
      park, {}, buildings.GetNextBuildingChangeConfig(park)->ChangePotLevel - buildings.GetBuildingData(park).Level);
  // The map takes the new stage from this message, sent here by hand.
  Send(MessageName::BuildingChangePotAction, park);
  Wait(500ms);
  EXPECT_EQ(upgradedPosts(), 3);
  EXPECT_TRUE(IsShown("theme_park_signboard") && IsShown("BreakTip/Note"));
  Wait(2s);
  EXPECT_FALSE(IsShown("BreakTip/Note"));
}

TEST_F(CityMap, ArrowsFollowTheCash) {
  Open({});
  const Sprite& arrow = At("Arrow_1001/Arrow").Get<Sprite>();
  SetCash(0);
  EXPECT_FALSE(arrow.Enabled() || IsShown("Arrow_TollStation") || IsShown("Arrow_Billboard"));
  EXPECT_TRUE(IsShown("Arrow_Hotel"));

  // The price of one level, without the repeat discount, lights the plain arrow; far more cash
  // changes its picture.
  SetCash(InstanceManager::BuildingManager().GetUpdradeBuildingCost(BuildingType::Restaurant, false));
  EXPECT_TRUE(arrow.Enabled());
  EXPECT_EQ(arrow.SpriteName(), "upgarde_tip_nor");
  SetCash(BigNumber(1e15));
  EXPECT_EQ(arrow.SpriteName(), "upgarde_tip_broke");
  EXPECT_TRUE(IsShown("Arrow_TollStation") && IsShown("Arrow_Billboard"));
  // The bar is not built, so even this much cash does not light its arrow.
  EXPECT_FALSE(At("Arrow_1002/Arrow").Get<Sprite>().Enabled());
}

TEST_F(CityMap, TheSpeedUpShortensARunningCycleButColoursOnlyTheNext) {
  Open({});
  MessageLog log{MessageName::BuildingCdTimeOver};
  Send(MessageName::BuildingStartProgress, 1015, 10.0);
  Wait(5s);
  InstanceManager::BuildingSpeedUpManager().FireBuff();
  // The buff acts on the rest of the cycle: with a factor of 2, for example, the 5 seconds left
  // become 2.5. The checks lie 100 ms to either side of that moment.
  const Duration rest = 5s / InstanceManager::BuildingSpeedUpManager().BuffMulti();
  Wait(rest - 100ms);
  EXPECT_EQ(SpriteOf("BuildingProgress_1015/Ring"), "progress_circle");
  EXPECT_THAT(log.Take(), IsEmpty());
  Wait(200ms);
  EXPECT_THAT(log.Take(), ElementsAre("BuildingCdTimeOver 1015"));
  EXPECT_FALSE(IsShown("BuildingProgress_1015"));

  Send(MessageName::BuildingStartProgress, 1015, 10.0);
  EXPECT_EQ(SpriteOf("BuildingProgress_1015/Ring"), "progress_circle_green");
}

TEST_F(CityMap, TheHotelSignCountsDownThroughGreenOrangeAndRed) {
  Open({});
  HotelManager& hotel = InstanceManager::HotelManager();
  while (hotel.TotalRooms() < 10) hotel.AddRoom({}, 1);
  // Rooms are only taken here, not freed, so the calls have to go from more rooms left to fewer.
  const auto signWithLeft = [&hotel](int rooms) {
    while (hotel.LaveRooms() > rooms) hotel.EnterHotel();
    Send(MessageName::HotelTotalNumChange);
    return TextOf("HotelSign");
  };
  EXPECT_EQ(signWithLeft(2), "[6FF71B]2");
  EXPECT_EQ(signWithLeft(1), "[FFA627]1");
  EXPECT_EQ(signWithLeft(0), "[FF5A5A]0");
}

TEST_F(CityMap, TheTollPlazaShowsItsLanesAndRingsAtMostOnceASecond) {
  Open({});
  InstanceManager::FastThroughManager().FireBuff();
  // The buff marks the open lanes, and a lane opened while it runs is marked too.
  EXPECT_EQ(Count("TollPlaza/FastLane"), 1U);
  SetCash(BigNumber(1e15));
  InstanceManager::TollStationManager().CrateNewPoint();
  EXPECT_EQ(Count("TollPlaza/FastLane"), 2U);
  EXPECT_EQ(Count("TollPlaza/Open"), 2U);
  EXPECT_EQ(Count("TollPlaza/Closed"), 3U);

  host.audio.played.clear();
  // Fifteen messages spread over 1.5 seconds: the sound plays at the first and again once a second
  // has gone by, which makes two.
  for (int car = 0; car < 15; ++car, Wait(100ms)) Send(MessageName::TollStationRewardAnimation);
  EXPECT_EQ(std::ranges::count(host.audio.played, "Audio/Collect"), 2);

  ResetCity();
  EXPECT_EQ(Count("TollPlaza/Open"), 1U);
}

TEST_F(CityMap, EveryVendingMachineFillsPaysOnceAndWaitsAgain) {
  Open({});
  InstanceManager::VendingMachineManager().Start();
  TapOnMap("VendingMachine_1/Collect");
  EXPECT_EQ(Count("Facilities/Reward"), 0U);
  MoveClock(24h);
  Step(5);
  EXPECT_EQ(Count("Facilities/Reward"), 4U);

  for (int id = 1; id <= 4; ++id) {
    // Emptied before each machine, so that the cash found below comes from this one.
    SetCash(0);
    LookAt(VendingMachineManager::VendingMachinePosition.at(id - 1));
    Tap(fmt::format("VendingMachine_{}/Collect", id));
    // The second tap finds the machine empty; a second payment would raise the count of
    // collections beyond `id`.
    Tap(fmt::format("VendingMachine_{}/Collect", id));
    EXPECT_GT(Cash(), 0);
    EXPECT_EQ(CommonDataHandler::Instance().CollectFoodStallsNum(), id);
  }
  EXPECT_EQ(Count("Facilities/Reward"), 0U);
}

TEST_F(CityMap, TheExchangesPlaneComesAndGoesUntilAReset) {
  Open({.buildings = 13, .stage = 16});
  const Node& plane = At("PlaneSimpleComponent");
  Wait(9s);
  EXPECT_EQ(plane.Position(), Vec2(0, 0));
  Send(MessageName::BuildingChangePotAction, BuildingType::StockExchange);  // Must not start a second timetable.
  Wait(8s);
  EXPECT_EQ(plane.Position(), Vec2(0, 0));
  Wait(14s);
  EXPECT_EQ(plane.Position(), Vec2(-1754, 2630));
  ResetCity();
  // Longer than the 9 seconds after which the plane was first seen in place, so a timetable left
  // running could show itself.
  Wait(10s);
  EXPECT_FALSE(plane.ActiveSelf());
}

TEST_F(CityMap, KartsAndPatrolsKeepToTheirTracksAndFaceTheirWay) {
  Open({.buildings = 8});
  Node& kart = At("RacingCarMove");
  Node& patrol = At("Scenery").InChildren<PeoplePatrol>()->Object();
  std::set<const Sprite*> kartLooks;
  std::set<std::pair<bool, char>> patrolLooks;
  for (int frame = 0; frame < 900; ++frame) {
    const float before = patrol.Position().x;
    const char picture = patrol.Get<Sprite>().SpriteName().back();
    Step();
    // Pairs the direction of this step with the picture shown before it. Two pairs may occur,
    // picture 1 going right and picture 2 otherwise; a third would mean a patrol walking
    // backwards.
    patrolLooks.emplace(patrol.Position().x > before, picture);
    ASSERT_EQ(kart.AllInChildren<Sprite>().size(), 1U);
    kartLooks.insert(kart.InChildren<Sprite>());
    ASSERT_LT(Length(kart.Position()), 160);
  }
  EXPECT_EQ(kartLooks.size(), 4U);
  EXPECT_THAT(patrolLooks, ElementsAre(std::pair(false, '2'), std::pair(true, '1')));
}

}  // namespace
}  // namespace seafront
