/*
 * Plays the building, hotel, toll station and cash shortage windows by touch and checks what they
 * show against the managers' state and the config tables. A test starts a city, opens a window
 * with a chosen amount of cash, buys by tap, hold or Max mode, then reads texts, fills, sounds and
 * levels back. The label on a button is compared with the cash that leaves, so display and
 * purchase must agree. Cash is part of the input: changing it while a window is open must change
 * the window too. Some tests restart the game to see that a purchase or a gift was saved.
 */
#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyManager.h"
#include "platform/widgets/Sprite.h"
#include "support/CityState.h"
#include "support/MessageLog.h"
#include "support/Play.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// No test here lasts until the city's first visitor pays, so the cash changes only by what the player does.
class FacilityWindows : public Play {
 protected:
  // Colour tags that open a price's text: brown while the cash covers the price, dark while it
  // doesn't. BuyAtThePriceShown cuts the tag off by its length before it reads the number.
  static constexpr const char* kBrown = "[753A0B]";
  static constexpr const char* kDark = "[2E2E2E]";

  // Returns a model by value, so the tests call it again after a purchase instead of holding on to
  // an earlier result.
  static BuildingSaveModel Shown() { return Buildings().CurrentBuildingModel(); }
  static HotelManager& TheHotel() { return InstanceManager::HotelManager(); }
  static TollStationManager& Toll() { return InstanceManager::TollStationManager(); }
  static float FillOf(std::string_view path) { return At(path).Get<Sprite>().FillAmount(); }

  // The cash is set before the window opens, so the first thing drawn already reflects it. The
  // wait lets the opening finish before a test touches anything.
  void Open(WindowID id, double cash) {
    SetCash(cash);
    GameUIUtils::ShowWindow(id);
    Wait(400ms);
  }

  /// Taps a row's button, and expects to pay the price on it, which must be below a million.
  void BuyAtThePriceShown(const std::string& row) {
    // Read before the tap, because a purchase puts the next level's price on the same button.
    std::string price = TextOf(row + "/Buy/Price");
    // A fatal failure leaves only this helper; the calling test goes on.
    ASSERT_THAT(price, StartsWith(kBrown));
    // std::stod stops at the first character that doesn't belong to a number, so "1,250" would be
    // read as 1 if the commas stayed.
    std::erase(price, ',');
    const double before = Cash();
    Tap(row + "/Buy");
    // The tolerance is just over half a hundredth, which covers a label rounded to two decimals: a
    // price of 12.345 shown as 12.35 is 0.005 off.
    EXPECT_NEAR(before - Cash(), std::stod(price.substr(std::string_view(kBrown).size())), 0.0051) << row;
  }

  // The cash is compared exactly, since a refused purchase must take nothing at all. Closing the
  // shortage window afterwards leaves the window below ready for the next touch.
  void ExpectShortageAfterTapping(std::string_view button) {
    const double before = Cash();
    Tap(button);
    Wait(400ms);
    EXPECT_EQ(Cash(), before);
    Tap("CashShortageView/Close");
    Wait(300ms);
  }
};

// Seats stay locked until the level in the config table is reached, so the level row has to be
// bought up first. The 900 in cash must pay for all the purchases made here.
TEST_F(FacilityWindows, EachRowSellsOneLevelAtThePriceShownAndTheCityKeepsIt) {
  StartInCity(*this);
  const BuildingConfigModel& config = Buildings().GetBuildingConfig();
  const int seatLevel = config.SeatsUpgradeLimitLevelList.at(0);
  Open(WindowID::BuildingView, 900);
  // With a single building there is nothing to page to, so neither arrows nor dots appear.
  EXPECT_FALSE(IsShown("BuildingView/Next") || IsShown("BuildingView/Previous") || IsShown("BuildingView/Dots/Dot"));
  EXPECT_FALSE(CanTap("BuildingItem[1]/Buy"));
  EXPECT_EQ(TextOf("BuildingItem[1]/Title"), "[DE5B5B]More Seats");
  EXPECT_EQ(TextOf("BuildingItem[1]/Detail"), fmt::format("Needs level {}", seatLevel));

  // The restaurant starts at level 1, so a limit of 10 would take nine purchases, the last one
  // from level 9 to 10.
  for (int level = 1; level < seatLevel; ++level) BuyAtThePriceShown("BuildingItem[0]");
  EXPECT_EQ(TextOf("BuildingView/Stage/Level"), fmt::format("Lv.{}", seatLevel));
  EXPECT_EQ(TextOf("BuildingView/Stats/Price"), Buildings().GetBuildingPrice(config.BuildingType).ToString());
  EXPECT_EQ(TextOf("BuildingItem[1]/Title"), "[496DB6]More Seats");
  BuyAtThePriceShown("BuildingItem[1]");
  BuyAtThePriceShown("BuildingItem[2]");
  // The list is indexed by the number of seat upgrades bought. Index 0 is the initial count, and
  // one upgrade was bought just now.
  EXPECT_EQ(TextOf("BuildingView/Stats/Seats"), std::to_string(config.SeatsNumList.at(1)));
  EXPECT_EQ(TextOf("BuildingView/Stats/Queue"),
            std::to_string(Buildings().GetBuildingQueueConfig(config.BuildingType).QueueNum));

  // The values below are read after a restart, so they must have been saved. seatLevel is a copy;
  // config, a reference taken before the restart, is not used again.
  ComeBack();
  EXPECT_EQ(Shown().Level, seatLevel);
  EXPECT_EQ(Shown().IncreaseSeatsCount, 1);
  EXPECT_EQ(Shown().IncreaseQueueCount, 1);
}

// Red covers two cases: a level that is too low, as in the test above, and too little cash, as
// here. Only the second leaves the button open to taps.
TEST_F(FacilityWindows, TheSeatRowsTitleTurnsBlueWhenTheCashArrivesAndRedWhenItGoes) {
  StartInCity(*this, {.stage = 1});
  Open(WindowID::BuildingView, 0);
  ASSERT_TRUE(CanTap("BuildingItem[1]/Buy")) << "the level allows more seats";
  EXPECT_EQ(TextOf("BuildingItem[1]/Title"), "[DE5B5B]More Seats");
  // Exactly the cost has to be enough. There is no wait after SetCash, so the open window must
  // update itself at once.
  SetCash(Buildings().GetUpgradeSeatsCost(BuildingType::Restaurant));
  EXPECT_EQ(TextOf("BuildingItem[1]/Title"), "[496DB6]More Seats");
  EXPECT_THAT(TextOf("BuildingItem[1]/Buy/Price"), StartsWith(kBrown));
  SetCash(0);
  EXPECT_EQ(TextOf("BuildingItem[1]/Title"), "[DE5B5B]More Seats");
}

TEST_F(FacilityWindows, ExactCashBuysAndLessOpensTheShortageWindowInEitherMode) {
  StartInCity(*this);
  Open(WindowID::BuildingView, 0);
  // Max comes first so that the loop ends in One mode, which the purchase below needs to buy a
  // single level.
  for (const char* mode : {"BuyMode/Max", "BuyMode/One"}) {
    Tap(mode);
    EXPECT_THAT(TextOf("BuildingItem[0]/Buy/Price"), StartsWith(kDark));
    // The caption has no count in Max mode either when the cash covers no level.
    EXPECT_EQ(TextOf("BuildingItem[0]/Buy/Caption"), "Upgrade");
    ExpectShortageAfterTapping("BuildingItem[0]/Buy");
  }
  SetCash(Buildings().GetBuildingConfig().BaseUpgradeCost);
  BuyAtThePriceShown("BuildingItem[0]");
  ExpectShortageAfterTapping("BuildingItem[0]/Buy");
  // Level 2 shows that only the purchase with the exact cash went through, and none of the three
  // refused taps.
  EXPECT_EQ(Shown().Level, 2);
}

TEST_F(FacilityWindows, MaxModeFollowsTheCashAndStopsAtTheStageWhichItCelebrates) {
  StartInCity(*this);
  const BuildingChangeConfigModel& stage = *Buildings().GetNextBuildingChangeConfig(BuildingType::Restaurant);
  const double base = Buildings().GetBuildingConfig().BaseUpgradeCost.CurrentDoubleNumber();
  MessageLog log{MessageName::BuildingChangePotAction};
  Open(WindowID::BuildingView, 0);
  Tap("BuyMode/Max");
  // Prices grow with each level, so 2.9 base prices pay for two levels but not three. With a
  // growth of 1.1, two cost 2.1 base prices and three cost 3.31.
  SetCash(base * 2.9);
  EXPECT_EQ(TextOf("BuildingItem[0]/Buy/Caption"), "Upgrade x2");
  // The preview shows where the purchase will lead, level 1 + 2 = 3, before it is made. The level
  // bar must reach the same fill afterwards. For a stage at level 10 both would be 0.3.
  EXPECT_FLOAT_EQ(FillOf("BuildingView/Preview"), 3.F / stage.ChangePotLevel);
  BuyAtThePriceShown("BuildingItem[0]");
  EXPECT_FLOAT_EQ(FillOf("BuildingView/LevelBar/Fill"), 3.F / stage.ChangePotLevel);
  EXPECT_FALSE(IsShown("BuildingView/Break"));
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_THAT(host.audio.played, Not(Contains("Audio/Mutation")));

  // Plenty for the stage, so it is the stage that ends this purchase and not the cash. It also
  // keeps the price below the million that BuyAtThePriceShown can read.
  SetCash(900'000);
  BuyAtThePriceShown("BuildingItem[0]");
  EXPECT_EQ(Shown().Level, stage.ChangePotLevel);
  EXPECT_EQ(SpriteOf("BuildingView/Develop/Icon"), "BuildingChangeIcon/" + stage.ChangePotIcon);
  // The bar measures progress within the current stage, so it starts again from empty once a stage
  // is reached.
  EXPECT_EQ(FillOf("BuildingView/LevelBar/Fill"), 0);
  EXPECT_THAT(log.Take(), ElementsAre("BuildingChangePotAction"));
  EXPECT_THAT(host.audio.played, Contains("Audio/Mutation"));

  // Seconds since the first celebration: the second purchase comes at 2, the effect must still
  // show at 4, when the first one's three seconds are over, and must be gone at 5.1, which is 3.1
  // after the second.
  Wait(2s);
  BuyAtThePriceShown("BuildingItem[0]");  // The second stage's effect gets its own three seconds.
  Wait(2s);
  EXPECT_TRUE(IsShown("BuildingView/Break"));
  Wait(1100ms);
  EXPECT_FALSE(IsShown("BuildingView/Break"));
}

TEST_F(FacilityWindows, HoldingUpgradeStopsWhenCashRunsOutAndLettingGoIsNoTap) {
  StartInCity(*this);
  const BuildingConfigModel& config = Buildings().GetBuildingConfig();
  const double base = config.BaseUpgradeCost.CurrentDoubleNumber();
  const double growth = config.UpgradeCostCoefficient;
  // Pays for three levels bought in a row: the first at full price, the next two at three quarters
  // of theirs. With a base of 10 and a growth of 1.1 that is 10 + 8.25 + 9.075 = 27.325. The extra
  // 0.01 absorbs rounding and is too little for a fourth level.
  Open(WindowID::BuildingView, base * (1 + 0.75 * growth + 0.75 * growth * growth) + 0.01);
  // Drops the sounds made so far, so that the count below covers the hold alone.
  host.audio.played.clear();
  Hold("BuildingItem[0]/Buy", 4s);
  EXPECT_EQ(Shown().Level, 4);
  EXPECT_EQ(std::ranges::count(host.audio.played, "Audio/Upgrade_Success"), 3) << "one for each level bought";
  EXPECT_NEAR(Cash(), 0.01, 1e-6);
  // Running out of cash during a hold just ends the buying; only a tap without enough cash brings
  // up the shortage window.
  EXPECT_FALSE(IsOpen(WindowID::CashShortageView));

  SetCash(1000);
  // The hold itself buys once, and lifting the finger must not count as a tap that buys a second
  // time.
  Hold("BuildingItem[2]/Buy", 1200ms);
  EXPECT_EQ(Shown().IncreaseQueueCount, 1);
}

// Recomputes each price from the config table and compares it with the cash that was really taken.
// The stories mix single purchases, Max mode and restarts, because a discount or a toy's share
// that leaked into the stored base price would show up as a wrong price some steps later.
TEST_F(FacilityWindows, OneLevelAtATimeAllAtOnceAndARestartAgreeOnWhatEachLevelCosts) {
  enum class Buy { One, Max, Restart };
  struct Step {
    Buy buy;
    // How many levels the step must buy in one purchase. A restart ignores it.
    int levels = 1;
  };
  const std::pair<const char*, std::vector<Step>> cases[] = {
      {"one, then max", {{Buy::One}, {Buy::One}, {Buy::Max, 2}}},
      {"max until the cash ran out, then one", {{Buy::Max, 2}, {Buy::One}, {Buy::One}, {Buy::Max, 1}}},
      {"a restart between", {{Buy::One}, {Buy::One}, {Buy::Restart}, {Buy::One}, {Buy::Restart}, {Buy::Max, 2}}},
  };
  for (const auto& [story, steps] : cases) {
    // Emptying the store gives each story a new city at level 1, whatever the story before it
    // bought.
    host.store.Restore({});
    StartInCity(*this);
    // The restaurant's upgrade-cost toy takes its share off every price, and never off the next one's base.
    const auto& toys = CsvReaderManager::Instance().ToyConfigDic();
    const auto toy = std::ranges::find_if(toys, [](const auto& row) {
      return row.second.ToyBuffBuilding == IdOf(BuildingType::Restaurant) &&
             row.second.ToyBuffType == ToyEffectManager::kUpgradeCostBuff;
    });
    ASSERT_NE(toy, toys.end());
    GiveToy(toy->first, 1);
    // The toy's number is a percentage, so 20 would leave a share of 0.8.
    const double share = 1 - toy->second.ToyBuffNum.at(0) / 100.0;
    // Level 1 to 2 costs the table's price, and each level after it that much more.
    const auto priceFrom = [base = Buildings().GetBuildingConfig().BaseUpgradeCost.CurrentDoubleNumber(),
                            growth = Buildings().GetBuildingConfig().UpgradeCostCoefficient,
                            share](int level) { return base * std::pow(growth, level - 1) * share; };
    Open(WindowID::BuildingView, 0);
    // These two mirror the state the window should be in: it opens in One mode, with no single
    // purchase just made.
    bool isMax = false;
    bool followsOne = false;
    for (const auto& [buy, levels] : steps) {
      if (buy == Buy::Restart) {
        ComeBack();
        Open(WindowID::BuildingView, 0);
        // Reopening after a restart brings back One mode and ends the run of single purchases, so
        // the next level costs its full price.
        isMax = followsOne = false;
        continue;
      }
      // The mode button is tapped only when the step needs the other mode. Changing modes also
      // ends the discount for buying one level after another.
      if ((buy == Buy::Max) != isMax) {
        Tap(isMax ? "BuyMode/One" : "BuyMode/Max");
        isMax = !isMax;
        followsOne = false;
      }
      const int level = Shown().Level;
      double price = 0;
      // A purchase of several levels costs the sum of their prices. Two levels from level 3, with
      // a base of 100, a growth of 1.1 and no toy, cost 121 + 133.1 = 254.1.
      for (int from = level; from < level + levels; ++from) price += priceFrom(from);
      // A single purchase straight after another costs three quarters. With the same numbers,
      // level 1 costs 100 and level 2 costs 82.5 instead of 110, while level 3 is still worked out
      // from the undiscounted 121.
      if (followsOne) price *= 0.75;
      // In Max mode the cash decides the number of levels, so it is the expected price plus a
      // sliver for rounding, too little for one more level.
      SetCash(isMax ? price + 0.001 : 1e5);  // Max mode buys what the cash covers.
      const double before = Cash();
      BuyAtThePriceShown("BuildingItem[0]");
      // Much tighter than the check inside BuyAtThePriceShown, which has to allow for the rounded
      // label.
      EXPECT_NEAR(before - Cash(), price, 1e-6) << story << ", from level " << level;
      EXPECT_EQ(Shown().Level, level + levels) << story;
      followsOne = buy == Buy::One;
    }
    Kill();
  }
}

// Starts near the end of the upgrades with practically endless cash, so that only the maximum can
// stop a row. The prices may pass a million here, which is why the rows are tapped and held
// directly.
TEST_F(FacilityWindows, EveryRowEndsAtItsMaximumEvenUnderAHeldFinger) {
  StartInCity(*this, {.stage = 16});
  const BuildingConfigModel& config = Buildings().GetBuildingConfig();
  // Listening begins after the city is set up, so just the one stage reached during the hold is
  // counted.
  MessageLog log{MessageName::BuildingChangePotAction};
  Open(WindowID::BuildingView, 1e40);
  Hold("BuildingItem[0]/Buy", 9s);
  Hold("BuildingItem[1]/Buy", 7s);
  Tap("BuyMode/Max");
  Tap("BuildingItem[2]/Buy");
  EXPECT_EQ(Shown().Level, config.BuildingMaxLevel);
  EXPECT_EQ(Shown().IncreaseSeatsCount, std::ssize(config.SeatsUpgradeCostList));
  EXPECT_EQ(Shown().IncreaseQueueCount, Buildings().GetQueueMaxLevel(config.BuildingType));
  EXPECT_EQ(Count("BuildingItem/Done"), 3U);
  EXPECT_EQ(Count("BuildingItem/Buy"), 0U);
  EXPECT_EQ(TextOf("BuildingView/Stage/Goal"), "MAX");
  // At the maximum the bar stays full, whereas reaching an earlier stage empties it.
  EXPECT_EQ(FillOf("BuildingView/LevelBar/Fill"), 1);
  EXPECT_FALSE(IsShown("BuildingView/Gain"));
  EXPECT_THAT(log.Take(), ElementsAre("BuildingChangePotAction"));
}

TEST_F(FacilityWindows, MaxModeTakesEveryRowToItsMaximumAndNoFurther) {
  StartInCity(*this, {.stage = 16});
  const BuildingConfigModel& config = Buildings().GetBuildingConfig();
  Open(WindowID::BuildingView, 1e40);
  Tap("BuyMode/Max");
  for (const char* row : {"BuildingItem[0]/Buy", "BuildingItem[1]/Buy", "BuildingItem[2]/Buy"}) {
    // The position is taken before the first tap, because the button disappears once its row is
    // complete. The later taps land where it stood and must not push the row past its maximum.
    const Vec2 button = ScreenPositionOf(row);
    for (int tap = 0; tap < 3; ++tap) TapAt(button);
  }
  EXPECT_EQ(Shown().Level, config.BuildingMaxLevel);
  EXPECT_EQ(Shown().IncreaseSeatsCount, std::ssize(config.SeatsUpgradeCostList));
  EXPECT_EQ(Shown().IncreaseQueueCount, Buildings().GetQueueMaxLevel(config.BuildingType));
}

// The city has three buildings, so going back from the first must lead to the third. Max mode is
// chosen for the restaurant alone, and the toy belongs to it as well; neither may carry over to
// the store.
TEST_F(FacilityWindows, ArrowsWrapAroundAndEachBuildingKeepsItsModeItsToysAndItsStages) {
  StartInCity(*this, {.buildings = 3, .stage = 2});
  GiveToy(2, 1);
  const BaseToySaveModel& toy = *InstanceManager::ToyManager().GetBaseToySaveModelById("2");
  Open(WindowID::BuildingView, 1e30);
  EXPECT_EQ(Count("BuildingView/Dots/Dot"), 3U);
  EXPECT_EQ(SpriteOf("Toys/Toy[1]/Figure"), toy.Row().Toy_resource);
  EXPECT_EQ(TextOf("Toys/Toy[1]/Value"), Format("{0}%", toy.Row().ToyBuffNum.at(0)));
  Tap("BuyMode/Max");

  Tap("BuildingView/Previous");
  EXPECT_EQ(TextOf("BuildingView/Header/Title"), "Clothing Store");
  EXPECT_EQ(SpriteOf("Toys/Toy[1]/Slot"), "toy_default_icon");
  EXPECT_EQ(TextOf("Toys/Toy[1]/Value"), "0%");
  const int level = Shown().Level;
  Tap("BuildingItem[0]/Buy");
  // One level more, although the cash would cover many, shows that the store is still in One mode.
  EXPECT_EQ(Buildings().GetBuildingData(BuildingType::ClothingStore).Level, level + 1);

  Tap("BuildingView/Develop");
  Wait(400ms);
  EXPECT_EQ(Count("BuildingDevelopItem"), Buildings().GetBuildingChangeConfigDic(BuildingType::ClothingStore).size());
  // The city was set up at stage 2, so the level read before the purchase is the one at which that
  // stage begins. A stage already reached has its level in blue; the next one is grey, with a grey
  // icon.
  EXPECT_EQ(TextOf("BuildingDevelopItem[2]/Level"), fmt::format("[294881]{}", level));
  EXPECT_THAT(TextOf("BuildingDevelopItem[3]/Level"), StartsWith("[545454]"));
  EXPECT_TRUE(At("BuildingDevelopItem[3]/Icon").Get<Sprite>().IsSetGray());
  Tap("BuildingDevelopView/Close");
  Wait(300ms);

  // Next wraps from the last building to the first. The count in the caption shows that the
  // restaurant has kept Max mode.
  Tap("BuildingView/Next");
  EXPECT_EQ(Buildings().CurrentBuildingType(), BuildingType::Restaurant);
  EXPECT_THAT(TextOf("BuildingItem[0]/Buy/Caption"), StartsWith("Upgrade x"));
}

// Opens 16 facilities, the hotel, the toll station and 14 attractions, at the widest and the
// closest zoom. The camera must bring each one into the strip between the top counters and the
// window that opens.
TEST_F(FacilityWindows, ATapOnTheMapOpensEachFacilityWhichStaysInViewAtAnyZoom) {
  constexpr int kAttractions = 14;
  constexpr float kFootOfCounters = 830;
  StartInCity(*this, {.buildings = kAttractions});
  std::vector<std::pair<std::string, std::string>> facilities{{"MainMapView/Hotel", "HotelView"},
                                                              {"MainMapView/TollStation", "TollStationView"}};
  for (int index = 0; index < kAttractions; ++index) {
    facilities.emplace_back(fmt::format("MainMapView/{}", IdOf(Blocks::AttractionAt(index))), "BuildingView");
  }
  for (const float zoom : {ResourcesHelper::CAMERA_MAX_SIZE, ResourcesHelper::CAMERA_MIN_SIZE}) {
    for (const auto& [facility, window] : facilities) {
      SCOPED_TRACE(fmt::format("{} at {}", facility, zoom));
      // LookAt works in the map's own coordinates, so the world position is converted first.
      LookAt(At("UI Root Map").ToLocal(At(facility).WorldPosition()), zoom);
      Step();
      Tap(facility);
      Wait(1500ms);
      const Vec2 place = ScreenPositionOf(facility);
      // Screen positions have their origin in the middle and y pointing up: the facility must be
      // within 300 of the centre line, at least 40 above the window's card and below 830 - 200 =
      // 630.
      EXPECT_LT(std::abs(place.x), 300);
      EXPECT_GT(place.y, ScreenPositionOf(window + "/Sheet/Card").y + 40);
      EXPECT_LT(place.y, kFootOfCounters - 200);
      TapAt({0, 600});
      Wait(300ms);
      // Fatal, because a window left open would get in the way of the next facility.
      ASSERT_FALSE(IsShown(window));
    }
  }
}

TEST_F(FacilityWindows, TheHotelSellsLevelsByTapByHoldAndAllAtOnce) {
  StartInCity(*this);
  const auto& levels = CsvReaderManager::Instance().HotelConfigDic();
  // A level's row holds the price of leaving that level, so the prices of levels 1, 2 and 3
  // together lead to level 4.
  const auto priceOf = [&](int level) { return levels.at(level).UpgradeCoast.CurrentDoubleNumber(); };
  Open(WindowID::HotelView, priceOf(1) + priceOf(2) + priceOf(3) + 1);
  BuyAtThePriceShown("HotelView/LevelRow");
  host.audio.played.clear();
  Hold("HotelView/LevelRow/Buy", 5s);
  EXPECT_EQ(TextOf("HotelView/Progress/Level"), "Lv.4");
  EXPECT_EQ(TextOf("HotelView/Stats/Rooms"), std::to_string(TheHotel().TotalRooms()));
  // The tap's sounds were cleared, and the hold bought two levels with two sounds each.
  EXPECT_EQ(std::ranges::count(host.audio.played, "Audio/Upgrade_Success"), 4) << "the hotel's and the hold's";
  ExpectShortageAfterTapping("HotelView/LevelRow/Buy");

  Tap("BuyMode/Max");
  SetCash(priceOf(4) + priceOf(5) + 1);
  // The hotel window gets a little over a second to take in the new cash. The building window's
  // tests read theirs right after SetCash.
  Wait(1050ms);
  EXPECT_EQ(TextOf("HotelView/LevelRow/Caption"), "Upgrade x2");
  BuyAtThePriceShown("HotelView/LevelRow");
  EXPECT_EQ(TheHotel().CurrentHotelLevel(), 6);

  Tap("HotelView/Close");
  Wait(300ms);
  Open(WindowID::HotelView, 1e200);
  // A single tap reaches the top level, so Max mode must have outlasted closing and reopening the
  // window.
  Tap("HotelView/LevelRow/Buy");
  EXPECT_EQ(TheHotel().CurrentHotelLevel(), std::ssize(levels));
  EXPECT_TRUE(IsShown("HotelView/LevelRow/Done"));
  EXPECT_FALSE(IsShown("HotelView/LevelRow/Buy"));
}

TEST_F(FacilityWindows, TheGuardAndTheCameraAreBoughtOnceAndRaiseTheIncomeShown) {
  StartInCity(*this);
  Open(WindowID::HotelView, 0);
  // Both prices are read before the first purchase. Each round then gets exactly its own price, so
  // the camera's row is short of cash again once the guard is paid for.
  for (const auto& [row, price] : {std::pair<std::string, BigNumber>{"GuardRow", TheHotel().IncreaseSafetyPrice()},
                                   {"CameraRow", TheHotel().IncreaseCameraPrice()}}) {
    EXPECT_FALSE(CanTap(row + "/Buy"));
    EXPECT_THAT(TextOf(row + "/Price"), StartsWith(kDark));
    const BigNumber income = TheHotel().ProfitPerSecond();
    SetCash(price);
    Wait(1050ms);
    BuyAtThePriceShown(row);
    EXPECT_TRUE(IsShown(row + "/Done") && !IsShown(row + "/Buy"));
    // A strict comparison: an income that merely stays the same fails.
    EXPECT_TRUE(TheHotel().ProfitPerSecond().IsBiggerAndNotEquals(income));
    EXPECT_EQ(TextOf("HotelView/Stats/Income"), TheHotel().ProfitPerSecond().ToString() + "/s");
  }
}

TEST_F(FacilityWindows, LanesAreBuiltInTurnAndUpgradedToTheTop) {
  StartInCity(*this);
  Open(WindowID::TollStationView, 0);
  // Unlike the building rows, the lane buttons take no taps at all while the cash is short.
  EXPECT_FALSE(CanTap("Lane[0]/Built/Buy") || CanTap("Lane[1]/Next/Buy"));
  // Of the five lanes, one is built and one is on offer next, which leaves three locked.
  EXPECT_EQ(Count("Lane/Locked"), 3U);
  SetCash(100'000);
  BuyAtThePriceShown("Lane[1]/Next");
  BuyAtThePriceShown("Lane[1]/Built");
  EXPECT_EQ(TextOf("Lane[0]/Built/Level"), "Lv.1");
  EXPECT_EQ(TextOf("Lane[1]/Built/Level"), "Lv.2");
  EXPECT_EQ(TextOf("TollStationView/Lanes"), "2/5");
  EXPECT_EQ(TextOf("TollStationView/Total"), Format("{0} cars/min", Toll().GetVisitors()));

  // Enough for exactly one upgrade, so the two-second hold must stop after one level and one
  // sound.
  SetCash(Toll().GetUpgradePrice(Toll().GetTollStationPointModel(0)));
  host.audio.played.clear();
  Hold("Lane[0]/Built/Buy", 2s);
  EXPECT_EQ(TextOf("Lane[0]/Built/Level"), "Lv.2");
  EXPECT_EQ(std::ranges::count(host.audio.played, "Audio/Upgrade_Success"), 1);

  SetCash(1e60);
  // The order matters: a lane is offered only when the one before it has been built.
  for (int lane = 2; lane < 5; ++lane) Tap(fmt::format("Lane[{}]/Next/Buy", lane));
  EXPECT_EQ(Count("Lane/Built"), 5U);
  Hold("Lane[4]/Built/Buy", 9s);
  EXPECT_TRUE(Toll().IsMaxLevelForPoint(4));
  EXPECT_TRUE(IsShown("Lane[4]/Done") && !IsShown("Lane[4]/Built/Buy"));
  EXPECT_EQ(FillOf("Lane[4]/Fill"), 1);
}

TEST_F(FacilityWindows, ALaneTurnsOrangeAtAThirdOfItsCapacityAndRedAtTwoThirds) {
  // Set before the city starts, so that the start reads this table, with a single billboard level.
  host.resources.Override("CSV/billboard_config.csv", "billboard_level,billboard_car_get\n-\n1,60");
  StartInCity(*this);
  // With room for six cars, 2 of 6 is exactly a third and 4 of 6 exactly two thirds. The cases
  // therefore sit on both limits, with 1 and 3 just below them.
  Toll().MaxWaitNumbersByClos = 6;
  Open(WindowID::TollStationView, 0);
  for (const auto& [cars, color] : {std::pair{1, "#399FFF"}, {2, "#FFB539"}, {3, "#FFB539"}, {4, "#F05858"}}) {
    RunUntil([cars = cars] { return InstanceManager::CarManager().GetQueueWaitNumsByPosition(0) == cars; });
    // The amount differs each round, and a change of cash makes the open window refresh its
    // counts.
    SetCash(cars);
    EXPECT_EQ(TextOf("Lane[0]/Waiting"), std::to_string(cars));
    EXPECT_EQ(At("Lane[0]/Waiting").Get<Sprite>().Tint(), Color::Parse(color)) << cars;
  }
}

// The hand needs both conditions, so each is tried without the other: cash without the tutorial
// step, then the step without the cash.
TEST_F(FacilityWindows, TheHandPointsAtTheSecondLaneOnlyWhileTheTutorialWantsItAndTheCashAllows) {
  StartInCity(*this);
  Open(WindowID::TollStationView, 1000);
  EXPECT_FALSE(IsShown("TollStationView/Guide"));
  CommonDataHandler::Instance().SetCurrentCompleteTriggleGuideIndex(9);
  SetCash(1);
  EXPECT_FALSE(IsShown("TollStationView/Guide"));
  SetCash(Toll().PriceForBuildNewPoint());
  EXPECT_TRUE(IsShown("TollStationView/Guide"));
  // Touches the screen at the hand's position instead of naming the button, so the touch must pass
  // through the hand and build the lane.
  TapAt(ScreenPositionOf("TollStationView/Guide"));
  EXPECT_EQ(Toll().BuiltPointNum(), 2);
  EXPECT_FALSE(IsShown("TollStationView/Guide"));
}

TEST_F(FacilityWindows, TheFastThroughOfferCountsDownAndComesBack) {
  StartInCity(*this);
  // Shortens the offer to five seconds before it is accepted. It must then read 05, count down to
  // 02 and, once it has run out, become available again.
  CsvReaderManager::Instance().BaseConfig().fast_through_toll_time = 5;
  Open(WindowID::TollStationView, 0);
  Tap("TollStationView/Offer");
  EXPECT_FALSE(IsShown("TollStationView/Offer"));
  EXPECT_TRUE(CommonDataHandler::Instance().NewUserWatchVideoFirstUmengData());
  EXPECT_THAT(TextOf("FastThrough/Time"), EndsWith("05"));
  RunUntil([] { return TextOf("FastThrough/Time").ends_with("02"); }, 5s);
  RunUntil([] { return CanTap("TollStationView/Offer"); }, 4s);
}

// Two windows open one after the other on top of the building window, and closing the campaign
// must uncover it again in a usable state.
TEST_F(FacilityWindows, TheShortageWindowLeadsToTheVipCampaignAndBackToTheBuilding) {
  StartInCity(*this);
  Open(WindowID::BuildingView, 0);
  Tap("BuildingItem[0]/Buy");
  Wait(400ms);
  Tap("CashShortageView/Go");
  Wait(400ms);
  EXPECT_FALSE(IsShown("CashShortageView"));
  EXPECT_EQ(GameUIUtils::GetCurrentTopWindow(), WindowID::VIPPublicizeView);
  Tap("VIPPublicizeView/Close");
  Wait(400ms);
  EXPECT_TRUE(CanTap("BuildingItem[0]/Buy"));
  EXPECT_EQ(Cash(), 0) << "the gift was not taken";
}

TEST_F(FacilityWindows, TheShortageGiftIsTheAmountShownPaidOnceEvenIfThePlayerQuits) {
  StartInCity(*this);
  const BigNumber gift = Buildings().GetAllBuildingIncome(120);
  Open(WindowID::CashShortageView, 0);
  EXPECT_EQ(TextOf("CashShortageView/Amount"), gift.ToString());
  // Raises the income while the window is open. The player must still get the amount shown, not
  // one worked out again at the moment of payment.
  Buildings().UpgradeBuilding(BuildingType::Restaurant, {}, 1);
  const Vec2 button = ScreenPositionOf("CashShortageView/Offer");
  TapAt(button);
  // The second tap at the same spot must not pay the gift again.
  TapAt(button);
  Wait(3s);
  EXPECT_FALSE(IsShown("CashShortageView"));
  EXPECT_DOUBLE_EQ(Cash(), gift.CurrentDoubleNumber());

  Open(WindowID::CashShortageView, 0);
  // Worked out anew, since the upgrade above has raised the income.
  const double second = Buildings().GetAllBuildingIncome(120).CurrentDoubleNumber();
  Tap("CashShortageView/Offer");
  // Quits right after the tap, with no wait, so the gift must still be there after the restart.
  // Open had set the cash to 0, so the gift is all there is.
  QuitAndRestart();
  EXPECT_DOUBLE_EQ(Cash(), second);
}

}  // namespace
}  // namespace seafront
