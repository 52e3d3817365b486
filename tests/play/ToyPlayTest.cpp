/*
 * Plays the toy features through their windows: boxes bought, stocked or free in the shop, free
 * capsules, the album and the detail window. The tests tap through a draw, gather what the screens
 * show in a map from sprite to copies, and compare that map with the records of the toy manager.
 * Reading a screen adds to the map, so several boxes or capsules can share one. Where a test
 * relaunches before it compares, it also checks that the result was saved. Many tests first fill
 * the collection except for one toy, which makes a random draw predictable.
 */
#include <algorithm>
#include <map>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Sprite.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

/// Plays with the shipped toys and two boxes of its own: six common cards for 30 gold bricks, and one toy of each
/// rarity for 80. The only task counts boxes.
class ToyPlay : public Play {
 protected:
  /// Copies by the toy's sprite.
  using Copies = std::map<std::string, int>;

  // Must equal the challenge_id in the row that SetUp writes, because BoxesCounted looks the task
  // up by this number.
  static constexpr int kBoxTask = 5;
  // Map position that brings the restaurant's block, and the figure of toy 2 beside it, onto the
  // screen.
  static constexpr Vec2 kRestaurantView{900, 570};

  // Both tables are replaced before the city starts. A test that needs other boxes or tasks has to
  // respect the same order.
  void SetUp() override {
    // Box 1 deals six copies of a single toy, so tests can expect one entry with the value 6.
    // Boxes 2 to 4 deal nine copies spread over three toys, with at least one epic and one
    // legendary, and differ from one another in price and picture.
    host.resources.Override(
        "CSV/chest_config.csv",
        "chest_id,chest_card_num,chest_card_type_num,chest_price,epic_card_least_limited,legend_card_least_limited,"
        "rariety_weight,chance_text_show,least_card_text_1,least_card_text_2,chest_resource\n-\n"
        "1,6,1,30,0,0,1,chest_chance_epic,chest_cards,chest_least_legend,box1_1\n"
        "2,9,3,80,1,1,1,chest_chance_epic,chest_least_epic,chest_least_legend,box2_1\n"
        "3,9,3,200,1,1,1,chest_chance_epic,chest_least_epic,chest_least_legend,box3_1\n"
        "4,9,3,500,1,1,1,chest_chance_epic,chest_least_epic,chest_least_legend,box4_1\n");
    // The target of 99 is far above the three boxes that the busiest test opens, so the task stays
    // in progress and GetDoingTask can still find it.
    host.resources.Override(
        "CSV/challenge_config.csv",
        "challenge_id,challenge_open,mission_postation_type,challenge_type,challenge_target,reward_type,reward_num,"
        "challenge_name,challenge_desc,mission_icon_1,mission_icon_2\n-\n"
        "5,1,1,10,99,2,1,Toys_Title,Toys_Title,box1_special,0\n");
    StartInCity(*this);
  }

  // The second of waiting lets a caller press buttons or read records right after the call.
  void Relaunch() {
    ComeBack();
    Wait(1s);
  }

  // Returns the manager's own record instead of a copy, so its address can be handed to a window.
  // The id must belong to an existing toy, since the result of the lookup is dereferenced
  // unchecked.
  static BaseToySaveModel& Record(int id) {
    return *InstanceManager::ToyManager().GetBaseToySaveModelById(std::to_string(id));
  }

  /// Brings every toy to its top level, but for some copies of one.
  static void CompleteCollectionBut(int id, int missingCopies) {
    // Passing a toy's whole TotalNeedNums as missingCopies gives it zero copies, which leaves it
    // unowned. Passing 1 leaves it a single copy short of its top level.
    for (BaseToySaveModel* toy : InstanceManager::ToyManager().Records()) {
      GiveToy(toy->ToyId, toy->TotalNeedNums - (toy->ToyId == id ? missingCopies : 0));
    }
  }

  // Toys without copies are left out. A map filled from the screens has no entries for them
  // either, so the two can be compared directly.
  static Copies Collection() {
    Copies copies;
    for (const BaseToySaveModel* toy : InstanceManager::ToyManager().Records()) {
      if (toy->TotalHadNums > 0) copies[toy->Row().Toy_resource] = toy->TotalHadNums;
    }
    return copies;
  }

  static int Stock(int type) { return InstanceManager::CardBoxManager().GetEnableUseCountByType(type); }
  static bool IsFreeToday() { return InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp(); }
  // Reads the progress of a running task. Were the task no longer running, value() would find
  // nothing to return.
  static int BoxesCounted() { return InstanceManager::ChallengeManager().GetDoingTask(kBoxTask).value().curCount; }
  long LevelUpSounds() const { return std::ranges::count(host.audio.played, "Audio/ToyUpLevel"); }

  // Expects the main screen to be on top, as OpenAlbum does; close other windows before calling
  // it.
  void OpenShop() {
    Press("MainView/ShopBtn");
    Press("CardBoxTab");
  }

  void OpenAlbum() { Press("MainView/CollectBtn"); }

  // Waits for the number of copies as well as the hint, because callers read the number and then
  // tap to go on.
  void WaitForCard() {
    RunUntil([] { return IsShown("Reveal/Card/Won") && IsShown("Reveal/Hint"); });
  }

  /// Waits for a box's end screen and adds its tiles to `shown`. Returns their backgrounds.
  std::vector<std::string> ReadEndScreen(Copies& shown) {
    // The button depends on the stock: Next while further boxes of the type are left, Done after
    // the last one.
    RunUntil([] { return IsShown("End/Done") || IsShown("End/Next"); });
    Wait(600ms);
    std::vector<std::string> backgrounds;
    for (size_t i = 0; i < Count("End/Tile"); ++i) {
      const std::string tile = fmt::format("End/Tile[{}]/", i);
      // Adds instead of assigning, since a toy can turn up in more than one box. Three boxes read
      // into one map then give the same totals as the collection.
      shown[SpriteOf(tile + "Toy")] += std::stoi(TextOf(tile + "Won"));
      backgrounds.push_back(SpriteOf(tile + "Card"));
    }
    return backgrounds;
  }

  // Fixes the draw at three capsules: two toys that share 20 copies and one toy with 3, so 23
  // copies in all. The third entries are zero, so the highest rarity yields nothing. The settings
  // have to be changed before the tap that draws.
  void DrawCapsules() {
    BaseConfigModel& settings = CsvReaderManager::Instance().BaseConfig();
    settings.free_machine_toy_num_list = {2, 1, 0};
    settings.toy_machine_free_get_list = {20, 3, 0};
    OpenAlbum();
    Press("CapsuleTab");
    Tap("FreeMachine/Draw");
  }

  /// Waits until the next capsule's toy takes a tap, and adds it to `shown`.
  void ReadCapsule(Copies& shown) {
    // Being shown is not enough, because the prize can be visible while it is still fading in.
    // Full alpha marks the moment from which the tests tap.
    RunUntil([] { return IsShown("ToyRewardView/Prize") && At("ToyRewardView/Prize").Alpha() == 1; });
    shown[SpriteOf("ToyRewardView/Prize/Toy")] += std::stoi(TextOf("ToyRewardView/Prize/Won"));
  }
};

TEST_F(ToyPlay, TheFreeBoxFillsItsBarAcrossLevelsAndComesOnceADay) {
  OpenShop();
  EXPECT_EQ(TextOf("Box1/Stock"), "1");
  Press("Box1");
  // While the box is free, the window has the Offer button in place of Buy.
  EXPECT_FALSE(IsShown("NewToyChoiceView/Common/Buy"));
  Tap("NewToyChoiceView/Common/Offer");
  WaitForCard();
  EXPECT_FALSE(IsShown("Reveal/Skip")) << "a single toy leaves nothing to skip";
  // The card starts from the state before the draw, level 0, and then counts up. The four seconds
  // that follow leave time for the bar to run through the levels gained.
  EXPECT_EQ(TextOf("Reveal/Card/Level"), "0");
  Wait(4s);
  // Box 1 deals one toy and the collection was empty, so the first active record is the toy that
  // was drawn.
  const BaseToySaveModel& toy =
      *InstanceManager::ToyManager().GetActiveToyDataByActiveAndToyState(ChoiceToyState::Active).at(0);
  // At level 0 the next checks would also pass for a card that never moved, so the test stops here
  // in that case.
  ASSERT_GT(toy.CurrentLevel, 0);
  EXPECT_EQ(TextOf("Reveal/Card/Level"), std::to_string(toy.CurrentLevel));
  EXPECT_EQ(TextOf("Reveal/Card/Bar"), fmt::format("{}/{}", toy.CurrentLastNums, toy.NeedNumsForUpgrade));
  // The toy climbed from 0, so one sound for each level makes the count equal to the level.
  EXPECT_EQ(LevelUpSounds(), toy.CurrentLevel);

  Tap("Reveal/Card");
  Copies shown;
  ReadEndScreen(shown);
  Press("End/Done");
  EXPECT_THAT(shown, ElementsAre(Pair(toy.Row().Toy_resource, 6)));
  EXPECT_EQ(BoxesCounted(), 1);
  EXPECT_FALSE(IsShown("Box1/Stock"));

  Relaunch();
  EXPECT_EQ(Collection(), shown);
  OpenShop();
  Press("Box1");
  EXPECT_FALSE(IsShown("NewToyChoiceView/Common/Offer"));
}

TEST_F(ToyPlay, ABoughtBoxShowsItsRarestCardLastAndListsItFirst) {
  // One brick short of the price of 80. The exact price is tried next and has to leave 0.
  SetGold(79);
  OpenShop();
  Press("Box2");
  EXPECT_FALSE(CanTap("NewToyChoiceView/Rare/Buy"));
  Press("NewToyChoiceView/Close");
  SetGold(80);
  Press("Box2");
  Tap("NewToyChoiceView/Rare/Buy");
  EXPECT_EQ(Gold(), 0);

  std::vector<std::string> cards;
  Copies onCards;
  for (int i = 0; i < 3; ++i) {
    Step();
    TapAt({});  // Too early: the card is still on its way.
    WaitForCard();
    // Joins the card's background with the number of cards still to come, so that one comparison
    // checks order, rarity and countdown.
    cards.push_back(SpriteOf("Reveal/Card") + " " + TextOf("Reveal/Left"));
    onCards[SpriteOf("Reveal/Card/Toy")] = std::stoi(TextOf("Reveal/Card/Won"));
    // Taps far to the side of the card, which shows that the player need not hit the card to go
    // on.
    TapAt({-480, 0});
  }
  EXPECT_THAT(cards, ElementsAre("Common_card 2", "Epic_card 1", "Legend_card 0"));
  Copies onTiles;
  // The tiles run the other way round from the cards: the legendary toy, revealed last, comes
  // first.
  EXPECT_THAT(ReadEndScreen(onTiles), ElementsAre("box_bg_3", "box_bg_2", "box_bg_1"));
  EXPECT_EQ(onCards, Collection());
  EXPECT_EQ(onTiles, Collection());
}

TEST_F(ToyPlay, StockedBoxesOpenOneAfterAnotherAndOnlyTheFirstCountsForTasks) {
  // The arguments are the box type and the number of boxes.
  InstanceManager::CardBoxManager().ObtainUseCountByType(3, 3);
  const std::int64_t gold = Gold();
  OpenShop();
  Press("Box3/Stock");
  Tap("NewToyChoiceView/Epic/Open");
  Copies shown;
  // `left` is the stock after the current box has been opened. It goes 2, 1, 0, so the first two
  // rounds end with Next and the last with Done.
  for (int left = 2; left >= 0; --left) {
    RunUntil([] { return IsShown("Reveal/Skip"); });
    Tap("Reveal/Skip");
    EXPECT_EQ(ReadEndScreen(shown).size(), 3U);
    EXPECT_EQ(Stock(3), left);
    Press(left > 0 ? "End/Next" : "End/Done");
  }
  EXPECT_FALSE(IsOpen(WindowID::NewToyChoiceResultView));
  EXPECT_FALSE(IsShown("Box3/Stock"));
  EXPECT_EQ(shown, Collection());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(BoxesCounted(), 1);
}

TEST_F(ToyPlay, ANewToyJoinsTheAlbumStandsOnTheMapAndRaisesItsAttractionsPrice) {
  // Returns the price as a number and the toy's buff as text. It closes the window again, so the
  // map is free for the next step and the visit can be repeated after the draw.
  const auto visitRestaurant = [this] {
    Press("RestaurantBlock/1001");
    Wait(1s);
    const std::pair figures{std::stod(TextOf("BuildingView/Stats/Price")), TextOf("BuildingView/Toy[1]/Value")};
    Press("BuildingView/Close");
    Wait(1s);
    return figures;
  };
  // With every other toy complete, the free box can deal nothing but toy 2, all six copies of it.
  CompleteCollectionBut(2, Record(2).TotalNeedNums);
  LookAt(kRestaurantView);
  const auto [priceBefore, buffBefore] = visitRestaurant();
  EXPECT_EQ(buffBefore, "0%");
  EXPECT_FALSE(IsShown("CityMap/Toy_2"));

  OpenAlbum();
  EXPECT_EQ(SpriteOf("ToyNewView/Missing/Toy"), "toy_2");
  Press("ToyNewView/GetMore");
  EXPECT_TRUE(CanTap("ShopView/Box1")) << "the shop starts at its card boxes";
  Press("Box1");
  Tap("NewToyChoiceView/Common/Offer");
  WaitForCard();
  Tap("Reveal/Card");
  Copies shown;
  ReadEndScreen(shown);
  EXPECT_THAT(shown, ElementsAre(Pair("toy_2", 6)));
  Press("End/Done");
  Press("ShopView/Close");

  // It has the fewest copies of the epic toys, which only the common ones follow.
  const auto place = std::ranges::count_if(InstanceManager::ToyManager().Records(), [](const BaseToySaveModel* toy) {
    return toy->Row().ToyRarityType > 1 && toy->ToyId != 2;
  });
  // Levels start at 1 and the list at 0, so level 1 reads entry 0. The toy must have reached a
  // level by now, or at() would throw.
  const double percent = Record(2).Row().ToyBuffNum.at(Record(2).CurrentLevel - 1);
  const std::string card = fmt::format("Owned/{}", place);
  EXPECT_FALSE(IsShown("ToyNewView/MissingTitle"));
  EXPECT_EQ(SpriteOf(card + "/Toy"), "toy_2");
  EXPECT_TRUE(IsShown(card + "/New"));
  Tap(card);
  EXPECT_EQ(TextOf("ToyNewView/Top/Sentence"), fmt::format("Restaurant visitors pay {}% more", percent));
  Press("ToyNewView/Close");

  EXPECT_TRUE(IsShown("CityMap/Toy_2"));
  const Vec2 figure = ScreenPositionOf("CityMap/Toy_2");
  // Screen positions are measured from the centre, so the limits are half of 1080 by 1920.
  EXPECT_TRUE(std::abs(figure.x) < 540 && std::abs(figure.y) < 960) << "it stands beside its attraction";
  const auto [price, buff] = visitRestaurant();
  EXPECT_EQ(buff, fmt::format("{}%", percent));
  // A buff of 20 percent would need a ratio of 1.2. The tolerance is there because both prices are
  // read from displayed text.
  EXPECT_NEAR(price / priceBefore, 1 + percent / 100, 0.01);
}

TEST_F(ToyPlay, AfterTheLastCopyAnEmptyBoxCostsNothing) {
  // Only one copy of toy 1 is missing, so a single box completes the collection, although the box
  // would normally deal nine copies of three toys.
  CompleteCollectionBut(1, 1);
  SetGold(80);
  InstanceManager::CardBoxManager().ObtainUseCountByType(3, 2);
  OpenShop();
  Press("Box3");
  Tap("NewToyChoiceView/Epic/Open");
  WaitForCard();
  EXPECT_EQ(TextOf("Reveal/Card/Bar"), "MAX");
  EXPECT_EQ(At("Reveal/Card/Bar/Fill").Get<Sprite>().FillAmount(), 1);
  Tap("Reveal/Card");
  Copies shown;
  ReadEndScreen(shown);
  Press("End/Next");

  // Tries the three ways to pay, the free offer, gold and stock, since each could be charged
  // before the draw turns out empty.
  for (const auto& [box, way] : {std::pair{"Box1", "Common/Offer"}, {"Box2", "Rare/Buy"}, {"Box3", "Epic/Open"}}) {
    Press(box);
    Press(std::string("NewToyChoiceView/") + way);
    EXPECT_FALSE(IsOpen(WindowID::NewToyChoiceResultView));
    Press("NewToyChoiceView/Close");
  }
  EXPECT_TRUE(IsFreeToday());
  EXPECT_EQ(Gold(), 80);
  // Two boxes were stocked and one was opened, so the refused attempt took nothing.
  EXPECT_EQ(Stock(3), 1);
  EXPECT_EQ(BoxesCounted(), 1);
}

TEST_F(ToyPlay, TheFreeCapsulesGiveWhatTheyShowHoweverSoonTheyAreTapped) {
  DrawCapsules();
  Copies shown;
  // The waits put the tap at once, a little later, and long after the prize has appeared.
  for (const Duration patience : {0s, 1s, 6s}) {
    ReadCapsule(shown);
    Wait(patience);
    TapAt({});
    // This tap falls between two capsules. If it skipped the next one, ReadCapsule would miss a
    // toy and the map would hold fewer than three.
    if (IsOpen(WindowID::ToyRewardView)) TapAt({});  // The next capsule has not opened yet.
  }
  Wait(500ms);
  EXPECT_FALSE(IsOpen(WindowID::ToyRewardView));
  EXPECT_EQ(shown.size(), 3U);
  Press("FreeMachine/Draw");
  EXPECT_FALSE(IsOpen(WindowID::ToyRewardView));
  EXPECT_TRUE(IsShown("FreeMachine/Used"));
  EXPECT_EQ(CommonDataHandler::Instance().FreeToyTimes(), 1);

  MoveClock(24h);
  // The album stays open over the change of day, so the offer has to come back by itself within
  // about a second.
  Wait(1100ms);
  EXPECT_TRUE(IsShown("FreeMachine/Offer"));
  Relaunch();
  EXPECT_EQ(Collection(), shown);
}

TEST_F(ToyPlay, QuittingAmidTheCapsulesPaysThemAllOnce) {
  DrawCapsules();
  Copies shown;
  ReadCapsule(shown);
  TapAt({});
  ReadCapsule(shown);
  Wait(800ms);
  Relaunch();
  // The first relaunch pays what was still owed. The second would expose a payment that is made
  // again at every start.
  Relaunch();

  int total = 0;
  for (const auto& [toy, copies] : Collection()) total += copies;
  // 20 copies for the first two toys and 3 for the last, including the capsule that was never
  // opened.
  EXPECT_EQ(total, 23);
  EXPECT_THAT(Collection(), testing::IsSupersetOf(shown));
  EXPECT_FALSE(IsFreeToday());
}

TEST_F(ToyPlay, ACapsuleTellsATimeBuffAsATimeInThePlayersLanguage) {
  CompleteCollectionBut(48, 3);
  Localization::SetLanguage("German");
  DrawCapsules();
  Copies shown;
  ReadCapsule(shown);
  Wait(3s);
  // The draw supplies the three missing copies and so lifts the toy to its top level, whose buff
  // is the last in the list.
  EXPECT_THAT(TextOf("ToyRewardView/Sentence"),
              HasSubstr(fmt::format("{} Minuten", Record(48).Row().ToyBuffNum.back())));
  EXPECT_THAT(TextOf("ToyRewardView/NamePlate"),
              HasSubstr(fmt::format(" ([FFBC2D]Lv.{}[-])", Record(48).CurrentLevel)));
}

TEST_F(ToyPlay, TheFreeMachineDoesNotDrawOnceTheFreeBoxIsTaken) {
  OpenAlbum();
  Press("CapsuleTab");
  // The free draw is used up while the machine is already on screen, so the machine has to check
  // again at the tap and cannot rely on what it showed when it opened.
  InstanceManager::ToyFreeRewardManager().ChiocFreeProp();
  Tap("FreeMachine/Draw");
  EXPECT_FALSE(IsOpen(WindowID::ToyRewardView));
}

TEST_F(ToyPlay, AFreeDrawThatWouldBringNothingLeavesTheDaysFreeBoxUntouched) {
  CompleteCollectionBut(47, 3);  // The machine gives no legendary toy, and this is the only one left.
  DrawCapsules();
  Wait(500ms);
  EXPECT_FALSE(IsOpen(WindowID::ToyRewardView));
  EXPECT_TRUE(IsFreeToday());
  EXPECT_EQ(CommonDataHandler::Instance().FreeToyTimes(), 0);

  GameUIUtils::CloseWindow(WindowID::ToyNewView);
  Wait(500ms);
  OpenShop();
  EXPECT_EQ(TextOf("Box1/Stock"), "1");
  Press("Box1");
  Tap("NewToyChoiceView/Common/Offer");
  WaitForCard();
  // The box does deal legendary toys, so it completes the one that the machine could not give.
  EXPECT_TRUE(Record(47).IsAtTopLevel());
  EXPECT_FALSE(IsFreeToday());
}

TEST_F(ToyPlay, TheAlbumShowsEachToysLevelBuffAndWhatItWaitsFor) {
  GiveToy(1, 6);
  GiveToy(48, 1);
  GiveToy(46, Record(46).TotalNeedNums);
  OpenAlbum();
  // The 3 owned and 52 missing toys make 55 in all. Places run on from one group to the other:
  // owned toys have 0 to 2, missing ones 3 to 54.
  EXPECT_EQ(Count("ToyNewView/Owned/Toy"), 3U);
  EXPECT_EQ(Count("ToyNewView/Missing/Toy"), 52U);
  EXPECT_EQ(SpriteOf("ToyNewView/Top/Toy"), "toy_48");
  EXPECT_THAT(TextOf("ToyNewView/Top/Sentence"), HasSubstr(fmt::format("{} minutes", Record(48).Row().ToyBuffNum[0])));
  EXPECT_EQ(TextOf("Owned/1/Bar"), "MAX");

  ASSERT_TRUE(IsShown("Owned/2/New"));
  Tap("Owned/2");
  EXPECT_FALSE(IsShown("Owned/2/New"));
  EXPECT_EQ(TextOf("ToyNewView/Top/NamePlate"), fmt::format("Chef Basil ([FFBC2D]Lv.{}[-])", Record(1).CurrentLevel));
  Tap("ToyNewView/Top/Help");
  // The help lists one line for each level, so its length follows the toy's buff list.
  EXPECT_EQ(Count("LevelInfo/ToyLevelInfoItem"), Record(1).Row().ToyBuffNum.size());
  DragAt({0, -600}, {0, 200});
  EXPECT_FALSE(IsShown("LevelInfo"));
  Tap("Owned/1");
  Tap("ToyNewView/Top/Help");
  EXPECT_EQ(Count("LevelInfo/ToyLevelInfoItem"), Record(46).Row().ToyBuffNum.size());
  TapAt({0, -600});

  EXPECT_FALSE(IsShown("Missing/3/Lock"));
  Tap("Missing/5");  // A common toy: the limited ones give the same at every level.
  // Takes the toy's id from its sprite name, so "toy_7" gives 7. The place in the album says
  // nothing about the id.
  const int missing = std::stoi(SpriteOf("ToyNewView/Top/Toy").substr(std::string_view("toy_").size()));
  EXPECT_THAT(TextOf("ToyNewView/Top/Sentence"), StartsWith("At Lv.1: "))
      << "a toy not yet owned tells what its first level gives";
  EXPECT_THAT(TextOf("ToyNewView/Top/Sentence"), HasSubstr(fmt::format("{}", Record(missing).Row().ToyBuffNum[0])));
  Tap("Missing/54");
  EXPECT_EQ(TextOf("Missing/54/Lock"), "Beach Resort");
  // Opening the album selected toy 48, and toys 46 and 1 were tapped, so none of the three still
  // counts as new.
  EXPECT_THAT(InstanceManager::ToyManager().NewGetToyIdList, IsEmpty());
}

TEST_F(ToyPlay, TheDetailWindowLeadsToTheMachinesUnlessTheToyIsLimited) {
  OpenAlbum();
  GameUIUtils::ShowWindow(WindowID::ToyDetailView, ToyWindowContextData(&Record(55)));
  Wait(500ms);
  EXPECT_FALSE(IsShown("ToyDetailView/Bar")) << "a full bar would say that the toy is complete";
  EXPECT_FALSE(IsShown("ToyDetailView/Help") || IsShown("ToyDetailView/GetMore"));
  Press("ToyDetailView/Close");

  // Toy 2 is not limited, so its window offers the way to the machines that toy 55 lacks.
  GameUIUtils::ShowWindow(WindowID::ToyDetailView, ToyWindowContextData(&Record(2)));
  Wait(500ms);
  Press("ToyDetailView/GetMore");
  EXPECT_TRUE(CanTap("FreeMachine/Draw"));
}

}  // namespace
}  // namespace seafront
