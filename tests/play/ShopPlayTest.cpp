/*
 * Buys packs, gold bricks and cash boxes in the shop and checks what the player owns before and
 * after. SetUp replaces the shop's tables with small ones before a test starts the city, and
 * kShopPacks states what those tables promise. Goods are keyed by picture, so the reward window's
 * list, the expected contents and the real gain can be compared directly. Taking a pack opens the
 * reward window; the tests then confirm it, quit or kill the game, and the gain must be the same
 * each time.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/save/CustomPlayerPrefes.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyManager.h"
#include "platform/controls/ScrollView.h"
#include "services/shop/IAPRewardManager.h"
#include "support/CityState.h"
#include "support/Play.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Amounts by the picture under which the reward window lists them.
using Goods = std::map<std::string, std::int64_t>;

// Gold bricks appear in the reward window under this picture, so the balance is filed under it as
// well.
constexpr const char* kGoldPicture = "diamond_4";

/// A pack, and what the fixture's tables put in it.
struct ShopPack {
  std::string button;
  Goods contents;
};

// These must agree with the rows in SetUp. Row 5002 holds chest counts 0,4,2,1 and toy 55, which
// makes four boxes of type 2, two of type 3, one of type 4 and the toy. The order matters as well:
// the kill test confirms the packs at even places only.
const std::vector<ShopPack> kShopPacks{
    {"LimitedPack/Buy", {{"box2_1", 4}, {"box3_1", 2}, {"box4_1", 1}, {"toy_55", 1}}},
    {"OncePack/Buy", {{"cash_box_1", 1}, {kGoldPicture, 200}, {"toy_2", 1}, {"toy_43", 1}}},
    {"CardPack/Buy", {{"box1_1", 3}, {"box3_1", 1}}},
    {"GiftCard[1]/1", {{kGoldPicture, 250}, {"box2_1", 3}}},
    {"GiftCard[2]/2", {{"cash_box_2", 2}, {kGoldPicture, 600}, {"box3_1", 5}}},
    {"GiftCard[0]/0", {{kGoldPicture, 60}, {"box1_1", 2}}},
};

class ShopPlay : public Play {
 protected:
  void SetUp() override {
    // Adds the three leading columns that these four tables share, and the dash line that stands
    // between header and rows.
    const auto table = [this](const char* name, const char* columns, const char* rows) {
      host.resources.Override(fmt::format("CSV/{}.csv", name),
                              fmt::format("goods_id,goods_gp_price,goods_ios_price,{}\n-\n{}", columns, rows));
    };
    table("shop_config", "goods_type,goods_num,goods_tag,goods_source",
          "1001,0.99,0.99,1,80,1,gold_pile_1\n1002,2.99,2.99,1,300,3,gold_pile_2\n");
    // Lists are joined by a hash sign: toys 2 and 43 go with the counts 1 and 1, so one of each.
    table("oncepackage_config", "goods_diamond_num,good_cash_id,mascot_id,mascot_num,package_name",
          "3001,1.99,1.99,200,1,2#43,1#1,HELLO\n");
    table("chest_package_config", "chest_num1,chest_num2,chest_num3,chest_num4,extra_toy_id,limited_time,tag_num",
          "5001,2.99,2.99,3,0,1,0,0,0,180%\n5002,6.99,6.99,0,4,2,1,55,86400,200%\n");
    // Here the hash sign joins a type and its count: 3#5 is five boxes of type 3, and 1#0 gives no
    // cash box, which is why the first two cards list none.
    table("chest_gold_package_config", "chest_id_num,gold_bar_num,cash_id_num,tag_num",
          "6001,1,1,1#2,60,1#0,150%\n6002,2,2,2#3,250,1#0,200%\n6003,3,3,3#5,600,2#2,300%\n");
    // Written out in full because its rows lack the shared price columns. The first box costs 300
    // gold bricks, the price that the cash box test works around.
    host.resources.Override("CSV/cash_config.csv",
                            "cash_id,cash_benefit_time,cash_price,cash_name,cash_resource\n-\n"
                            "1,3600,300,cash_name_1,cash_box_1\n2,14400,900,cash_name_2,cash_box_2\n"
                            "3,43200,2000,cash_name_3,cash_box_3\n");
  }

  void StartInShop() {
    StartInCity(*this);
    OpenShop("MainView/ShopBtn");
  }

  // Takes the button as an argument because the currency counters also open the shop, each at its
  // own section.
  void OpenShop(std::string_view button) {
    Wait(1s);
    Press(button);
  }

  // Leaves the game and returns, so whatever was still pending is settled before the shop opens
  // again.
  void RestartInShop() {
    ComeBack();
    OpenShop("MainView/ShopBtn");
  }

  // Waits until the window is really gone, so that the next opening builds a new one.
  void CloseShop() {
    Tap("ShopView/Close");
    RunUntil([] { return Find("ShopView") == nullptr; });
  }

  // Returns with the reward window open and nothing confirmed yet.
  void TakePack(std::string_view button) {
    Tap(button);
    Wait(600ms);
  }

  /// With a second tap hard behind the first, which must change nothing.
  void ConfirmRewards() {
    // The place is read once, since the first tap may already take the button away.
    const Vec2 button = ScreenPositionOf("NewPackageSuccess/Ok");
    TapAt(button);
    TapAt(button);
    RunUntil([] { return Find("NewPackageSuccess") == nullptr; });
  }

  // Gathers everything a pack can hold into one map: gold bricks, cash boxes, card boxes and toys.
  static Goods Owned() {
    Goods owned{{kGoldPicture, Gold()}};
    // The list names an id once for each box owned, so two boxes of type 2 come out as a count of
    // 2.
    for (const int id : CommonDataHandler::Instance().CashBoxIdList()) ++owned[fmt::format("cash_box_{}", id)];
    for (int type = 1; type <= 4; ++type)
      owned[fmt::format("box{}_1", type)] = InstanceManager::CardBoxManager().GetEnableUseCountByType(type);
    for (const BaseToySaveModel* toy : InstanceManager::ToyManager().Records())
      owned[toy->Row().Toy_resource] = toy->TotalHadNums;
    return owned;
  }

  // Subtracts the old counts and drops what stayed the same: gold going from 100 to 300 leaves
  // 200. Goods that were lost stay in as a negative count, so a test that expects an exact gain
  // fails on them too.
  static Goods GainedSince(const Goods& before) {
    Goods gained = Owned();
    for (const auto& [picture, count] : before) gained[picture] -= count;
    std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
    return gained;
  }

  /// The reward window's cards in order, each as its picture and its count.
  static std::vector<std::pair<std::string, std::int64_t>> ListedRewards() {
    std::vector<std::pair<std::string, std::int64_t>> listed;
    for (size_t i = 0; i < Count("RewardCard"); ++i) {
      const std::string card = fmt::format("RewardCard[{}]/", i);
      for (const char* icon : {"Box", "Goods", "Toy"}) {
        // The first character of the number is cut off, so x4 is read as 4.
        if (IsShown(card + icon))
          listed.emplace_back(SpriteOf(card + icon), std::stoi(TextOf(card + "Number").substr(1)));
      }
    }
    return listed;
  }

  /// Each tab brings its section's title to where the first one stands. With every pack taken, their tab and title
  /// are gone.
  void ExpectTabsToLand(bool withPacks = true) {
    // The last entry is the section at the head of the list.
    const std::vector<std::string> sections = withPacks
                                                  ? std::vector<std::string>{"CashBox", "Gold", "CardBox", "Packs"}
                                                  : std::vector<std::string>{"CashBox", "CardBox", "Gold"};
    EXPECT_EQ(IsShown("PacksTab"), withPacks);
    EXPECT_EQ(IsShown("PacksTitle"), withPacks);
    // Tapping the head section brings the list to its start, and where that title then stands is
    // the mark the other titles have to reach.
    Tap(sections.back() + "Tab");
    const float top = ScreenPositionOf(sections.back() + "Title").y;
    EXPECT_EQ(At("ShopView/List").Get<ScrollView>().Scrolled(), 0);
    for (const std::string& section : sections) {
      Tap(section + "Tab");
      Wait(300ms);
      EXPECT_NEAR(ScreenPositionOf(section + "Title").y, top, 1) << section;
    }
  }
};

class ShopScreens : public ShopPlay, public testing::WithParamInterface<Vec2> {};

TEST_P(ShopScreens, TabsAndCountersLandOnTheirSections) {
  // The size has to be set before the game starts and lays out its screens.
  host.screenSize = GetParam();
  StartInShop();
  // Taken from a freshly opened shop, where the packs stand first.
  const float top = ScreenPositionOf("PacksTitle").y;
  ExpectTabsToLand();

  // Losing a section shifts all that lies below it, so the tabs are tried again on the shorter
  // list.
  TakePack("CardPack/Buy");
  ConfirmRewards();
  ExpectTabsToLand();

  // A counter opens the shop directly at its section, so it is closed before each one.
  for (const auto& [counter, title] : {std::pair{"MainView/CurrencyBar/Cash/Add", "CashBoxTitle"},
                                       std::pair{"MainView/CurrencyBar/Gold/Add", "GoldTitle"}}) {
    CloseShop();
    OpenShop(counter);
    EXPECT_NEAR(ScreenPositionOf(title).y, top, 1) << title;
  }
}

// The sizes also name the tests, as in 1080x2340.
INSTANTIATE_TEST_SUITE_P(Shop, ShopScreens, testing::Values(Vec2(1080, 1920), Vec2(1080, 2340), Vec2(1440, 1920)),
                         [](const auto& screen) {
                           return fmt::format("{:.0f}x{:.0f}", screen.param.x, screen.param.y);
                         });

TEST_F(ShopPlay, GoldBricksArriveAsShownEvenWhenThePlayerQuitsDuringTheirFlight) {
  StartInShop();
  const std::int64_t before = Gold();
  EXPECT_TRUE(IsShown("ShopView/NoMoney"));
  EXPECT_FALSE(IsShown("ShopItem[0]/Tag"));
  EXPECT_EQ(SpriteOf("ShopItem[1]/Tag"), "bg_tag_red");
  EXPECT_EQ(TextOf("ShopItem[1]/Price"), "$2.99");
  EXPECT_EQ(TextOf("ShopItem[1]/Amount"), "300");

  Tap("ShopItem[1]");
  Wait(3s);
  EXPECT_EQ(Gold(), before + 300);

  // Leaving straight after the tap cuts the flight short, yet the 80 bricks must be there: 300 +
  // 80 = 380.
  Tap("ShopItem[0]");
  RestartInShop();
  EXPECT_EQ(Gold(), before + 380);

  // Paying by id adds another 80, which makes 460, and an id that no table holds adds nothing.
  IAPRewardManager::Instance().RewardByGoodsId("1001");
  IAPRewardManager::Instance().RewardByGoodsId("unknown");
  EXPECT_EQ(Gold(), before + 460);
}

TEST_F(ShopPlay, ACashBoxIsBoughtKeptAndPaysWhatItsRowSays) {
  StartInCity(*this);
  Wait(1s);
  // One brick short of the price of 300.
  GameDataManager::Instance().SetGlodBrickCount(299);
  OpenShop("MainView/CurrencyBar/Cash/Add");
  EXPECT_EQ(TextOf("CashBoxItem/Price"), "[2E2E2E]300");
  EXPECT_FALSE(CanTap("CashBoxItem"));

  // The shop is open while the balance changes, so the item has to follow by itself: the price
  // changes colour and the tap is accepted.
  GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, 1, true);
  EXPECT_EQ(TextOf("CashBoxItem/Price"), "[753A0B]300");
  Tap("CashBoxItem");
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(IsShown("CashBoxTab/RedNote"));

  RestartInShop();
  EXPECT_EQ(TextOf("CashBoxItem/Owned"), "x 1");
  Tap("CashBoxTab");
  // With the cash emptied first, what is there after the tap is the box's payment alone.
  GameDataManager::Instance().ResetCurrencyNum();
  Tap("CashBoxItem");
  const std::string worth = TextOf("CashBoxItem/Worth");
  // Guards the comparisons below, which would also hold if the box were worth nothing.
  EXPECT_NE(worth, "0");
  EXPECT_EQ(GameDataManager::Instance().CashCount().ToString(), worth);
  EXPECT_EQ(TextOf("Payout/Amount"), worth);
  EXPECT_TRUE(IsShown("Payout"));
  // That was the only box, so the note goes and the item takes no more taps.
  EXPECT_FALSE(IsShown("CashBoxTab/RedNote"));
  EXPECT_FALSE(CanTap("CashBoxItem"));
  Wait(2100ms);
  EXPECT_FALSE(IsShown("Payout"));
}

TEST_F(ShopPlay, EachPackGivesWhatItListsAndIsGoneForGood) {
  StartInShop();
  EXPECT_EQ(TextOf("LimitedPack/Second/Count"), "x2");
  EXPECT_EQ(TextOf("LimitedPack/Third/Count"), "x4");
  EXPECT_EQ(TextOf("CardPack/Third/Count"), "x3");
  EXPECT_EQ(TextOf("OncePack/Gold/Amount"), "200 gold bricks");
  EXPECT_EQ(SpriteOf("OncePack/Toy[1]/Picture"), "toy_43");
  EXPECT_EQ(TextOf("GiftCard[2]/Cash/Count"), "x2");

  for (const ShopPack& pack : kShopPacks) {
    SCOPED_TRACE(pack.button);
    const Goods before = Owned();
    TakePack(pack.button);
    // The contents come sorted by picture and the window has an order of its own, so order is
    // ignored here.
    EXPECT_THAT(ListedRewards(), testing::UnorderedElementsAreArray(pack.contents));
    // The bricks are not added until the rewards are confirmed.
    EXPECT_EQ(Gold(), before.at(kGoldPicture));
    ConfirmRewards();
    // Exact equality also catches goods that the pack does not list.
    EXPECT_EQ(GainedSince(before), pack.contents);
  }
  EXPECT_TRUE(InstanceManager::ToyManager().IsShowToyRedNode(43));
  EXPECT_EQ(TextOf("CashBoxItem[1]/Owned"), "x 2");

  const Goods taken = Owned();
  // The first pass looks at the shop in which the packs were bought, the second at one opened
  // after a return.
  for (int visit = 0; visit < 2; ++visit) {
    for (const char* section : {"LimitedPack", "OncePack", "CardPack", "GiftCards"})
      EXPECT_FALSE(IsShown(section)) << section;
    ExpectTabsToLand(false);
    RestartInShop();
  }
  EXPECT_THAT(GainedSince(taken), IsEmpty());
}

TEST_F(ShopPlay, QuittingOverTheRewardWindowPaysThePackExactlyOnce) {
  StartInShop();
  for (const ShopPack& pack : kShopPacks) {
    const Goods before = Owned();
    TakePack(pack.button);
    // Leaves with the window unconfirmed. The next pass counts afresh, so a payment that came late
    // would show up in the following pack's gain.
    RestartInShop();
    EXPECT_EQ(GainedSince(before), pack.contents) << pack.button;
  }
}

TEST_F(ShopPlay, AKillOverTheRewardWindowAfterThePackIsSavedLosesNothingNorPaysTwice) {
  StartInShop();
  for (size_t i = 0; i < kShopPacks.size(); ++i) {
    const ShopPack& pack = kShopPacks[i];
    SCOPED_TRACE(pack.button);
    const Goods before = Owned();
    TakePack(pack.button);
    // Packs at even places are confirmed before the kill and those at odd places are killed with
    // the window still open, so both states are covered.
    if (i % 2 == 0) ConfirmRewards();
    Wait(CustomPlayerPrefes::AUTO_SAVE_TO_DISK_INTERVAL * 1s + 1s);  // long enough for a commit
    KillAndRestart();
    RunUntilOpen(WindowID::MainView);
    OpenShop("MainView/ShopBtn");
    EXPECT_EQ(GainedSince(before), pack.contents);
  }
  // One more return, after all the packs, must find nothing left to pay.
  const Goods paid = Owned();
  RestartInShop();
  EXPECT_THAT(GainedSince(paid), IsEmpty());
}

TEST_F(ShopPlay, AGiftCardIsSpentAtOnceAndCoveredWhenItsRewardsAreConfirmed) {
  StartInShop();
  EXPECT_FALSE(IsShown("CashBoxTab/RedNote"));
  TakePack("GiftCard[2]/2");
  using testing::Key;
  // Key compares only the pictures, while ElementsAre fixes their order: cash boxes, then gold
  // bricks, then card boxes.
  EXPECT_THAT(ListedRewards(), ElementsAre(Key("cash_box_2"), Key(kGoldPicture), Key("box3_1")));
  EXPECT_FALSE(IsShown("GiftCard[2]/Cover"));
  EXPECT_TRUE(IsShown("CashBoxTab/RedNote")) << "the cash boxes are the player's already";
  ConfirmRewards();

  // The second pass shows that the cover and the note survive a return.
  for (int visit = 0; visit < 2; ++visit) {
    ScrollTo(At("GiftCard[1]/1"));
    EXPECT_TRUE(CanTap("GiftCard[1]/1"));
    EXPECT_FALSE(IsShown("GiftCard[1]/Cover"));
    EXPECT_FALSE(CanTap("GiftCard[2]/2"));
    EXPECT_TRUE(IsShown("GiftCard[2]/Cover"));
    EXPECT_TRUE(IsShown("CashBoxTab/RedNote"));
    RestartInShop();
  }
}

TEST_F(ShopPlay, APacksBoxesAreOpenedFromTheCardBoxSection) {
  StartInShop();
  TakePack("CardPack/Buy");
  ConfirmRewards();
  Tap("CardBoxTab");
  // The pack held one box of type 3. Opening it brings the stock to zero, and the label
  // disappears.
  EXPECT_EQ(TextOf("ShopView/Box3/Stock"), "1");
  Press("ShopView/Box3");
  Press("NewToyChoiceView/Epic/Open");
  EXPECT_TRUE(IsShown("NewToyChoiceResultView"));
  EXPECT_FALSE(IsShown("ShopView/Box3/Stock"));
}

TEST_F(ShopPlay, TheLimitedPackCountsDownFromTheFirstVisitAndExpires) {
  StartInCity(*this);
  Wait(2s);
  // Zero in a running city: the countdown has not begun before the shop is first opened.
  EXPECT_EQ(CommonDataHandler::Instance().LimitTimePackageData(), 0);
  OpenShop("MainView/ShopBtn");
  // A second may pass while the shop opens, so both readings are right.
  EXPECT_THAT(TextOf("LimitedPack/Time"), testing::AnyOf("Ends in 24:00:00", "Ends in 23:59:59"));

  Press("LimitedPack/Help");
  Tap("ToyDetailView/Close");

  // Leaves under ten seconds of the day that the table grants as 86400 seconds, so the end comes
  // while the shop is open.
  MoveClock(24h - 10s);
  Wait(1s);
  EXPECT_THAT(TextOf("LimitedPack/Time"), testing::StartsWith("Ends in 00:0"));
  RunUntil([] { return !IsShown("LimitedPack"); }, 10s);
  // The other packs remain, so their tab and title must still be there and land correctly.
  ExpectTabsToLand();
  RestartInShop();
  EXPECT_FALSE(IsShown("LimitedPack"));
}

}  // namespace
}  // namespace seafront
