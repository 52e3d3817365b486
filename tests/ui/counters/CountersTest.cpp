/*
 * Checks the figures in the currency bar while they count towards a new balance, the windows that
 * touches on the bar open, and the two ways a price shows that it cannot be paid. The counting
 * tests change the balance through the game data and read the label frame by frame, so they see
 * what a player would see. Balances live in the shared game data, and each change within a test
 * builds on the one before.
 */
#include <fmt/core.h>

#include "core/wallet/GameDataManager.h"
#include "platform/base/EnumNames.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "support/WindowTest.h"
#include "ui/prices/PriceButton.h"
#include "ui/windows/WindowBase.h"

namespace seafront {
namespace {

using testing::ElementsAre;

class CountersTest : public WindowTest {
 protected:
  CountersTest() {
    GameDataManager::Instance().SetCashCount(BigNumber(100));
    GameDataManager::Instance().SetGlodBrickCount(10);
    Show(R"(<Use template="Common/CurrencyBar" anchor="top"/>)");
    // Lets any count towards the starting balances run out, so that the tests begin at rest on 100
    // cash and 10 gold.
    Wait(1s);
  }

  // The amount goes in without its sign; the flag says whether it is added or taken away.
  static void Change(ItemType type, int by) { GameDataManager::Instance().GoodsChange(type, std::abs(by), by > 0); }

  /// The figures that the label shows one after another, from now until it has rested for a while.
  std::vector<double> Watch(std::string_view label) {
    std::vector<double> figures;
    // Ninety frames are the whole watch. A figure that stays for several frames is noted once, so
    // the list holds the steps and not their length.
    for (int frame = 0; frame < 90; ++frame, Step()) {
      const double figure = std::stod(TextOf(label));
      if (figures.empty() || figure != figures.back()) figures.push_back(figure);
    }
    return figures;
  }
};

TEST_F(CountersTest, CashCountsInTenthsOfASecondAndEndsOnTheBalance) {
  // The last step lands on the balance, whatever the steps before add up to: -100 goes down by
  // 19.8 five times to 101 and then to 100, and +3 passes the goal at 103.6 and comes back to 103.
  // Each row starts at the figure where the row above ended, so their order matters.
  const std::vector<std::pair<int, std::vector<double>>> changes{
      {100, {100, 120, 140, 160, 180, 200}},
      {-100, {200, 180.2, 160.4, 140.6, 120.8, 101, 100}},
      {3, {100, 101.8, 103.6, 103}},
      {1, {103, 104}},
  };
  for (const auto& [by, figures] : changes) {
    Change(ItemType::Cash, by);
    EXPECT_EQ(Watch("Cash/Amount"), figures) << by;
  }
}

TEST_F(CountersTest, TheFirstCountsStopEndsASecondCountEarlyOnTheNewestBalance) {
  Change(ItemType::Cash, 100);
  Wait(300ms);
  Change(ItemType::Cash, 500);
  Wait(250ms);
  // The first count takes about half a second and the second starts 300 ms into it. At 550 ms the
  // label already rests on 100 + 100 + 500 + the earlier 0, which is 700, though the second count
  // alone would still be running.
  EXPECT_THAT(Watch("Cash/Amount"), ElementsAre(700));
}

TEST_F(CountersTest, GoldCountsInSixthsAndJumpsOverSmallChanges) {
  // A change of 13 takes six steps of 2 and a last one of 1, and -12 divides evenly into six. A
  // change of 5 is less than one unit per step and shows at once.
  const std::vector<std::pair<int, std::vector<double>>> changes{
      {13, {10, 12, 14, 16, 18, 20, 22, 23}},
      {-12, {23, 21, 19, 17, 15, 13, 11}},
      {5, {16}},
  };
  for (const auto& [by, figures] : changes) {
    Change(ItemType::GoldBrick, by);
    EXPECT_EQ(Watch("Gold/Amount"), figures) << by;
  }
  Change(ItemType::GoldBrick, 20);
  Wait(150ms);
  // The balance goes from 16 to 36 and back to 17, just one above where the running count set out.
  Change(ItemType::GoldBrick, -19);
  EXPECT_THAT(Watch("Gold/Amount"), ElementsAre(17)) << "a small change ends a running count";
}

/// Notes the section that it is opened at in its object's tag.
class SectionProbe final : public WindowBase {
  void OnShowWindow(const WindowContext& context) override {
    Object().SetTag(context ? std::to_string(context->Parameter<int>(0)) : "none");
  }
};

TEST_F(CountersTest, TouchesLeadToTheShopsSectionsAndTheIncomeWindow) {
  // The windows below name this component in their XML, so it has to be registered before the
  // first of them opens.
  ComponentTypes::Current().Add<SectionProbe>();
  using enum WindowID;
  // The plus signs and the fields around them are touched separately: on cash they lead to
  // different windows, on gold to the same section.
  for (const auto& [touched, id, section] : {std::tuple{"Gold", ShopView, "1"},
                                             {"Gold/Add", ShopView, "1"},
                                             {"Cash/Add", ShopView, "3"},
                                             {"Cash", MainIncomeInfoView, "none"}}) {
    host.resources.Override(fmt::format("Windows/{}.xml", NameOf(id)),
                            fmt::format(R"(<Window component="SectionProbe" _WindowID="{}"/>)", NameOf(id)));
    Tap(touched);
    EXPECT_EQ(At(NameOf(id)).Tag(), section) << touched;
    // Closes the window so that the next round opens it anew; otherwise a tag left from this round
    // could stand in for the next one's.
    GameUIUtils::CloseWindow(id);
    Step();
  }
}

TEST_F(CountersTest, APriceButtonIsGreyAndUntouchableWhileThePurchaseIsNotPossible) {
  Show(R"(<Use template="Common/PriceButton"/>)");
  // The impossible case comes first, so the second round also proves that the grey is taken back.
  for (const bool possible : {false, true}) {
    PriceButton::Show(At("Buy").Get<Sprite>(), At("Buy/Price").Get<Label>(), BigNumber(250), possible);
    EXPECT_EQ(TextOf("Buy/Price"), possible ? "[753A0B]250" : "[2E2E2E]250");
    EXPECT_EQ(At("Buy").Get<Sprite>().IsSetGray(), !possible);
    EXPECT_EQ(CanTap("Buy"), possible);
  }
}

TEST_F(CountersTest, APriceThatStaysTouchableGreysItsCoinWhileTheMoneyIsShort) {
  Show(R"(<Use template="Common/PriceButton"/>)");
  for (const bool possible : {false, true}) {
    // Only the icon turns grey here. The button keeps its colour and its touch in both rounds,
    // unlike with Show.
    PriceButton::ShowPrice(At("Buy/Price").Get<Label>(), BigNumber(250), possible);
    EXPECT_EQ(At("Buy/Icon").Get<Sprite>().IsSetGray(), !possible);
    EXPECT_FALSE(At("Buy").Get<Sprite>().IsSetGray());
    EXPECT_TRUE(CanTap("Buy"));
  }
}

}  // namespace
}  // namespace seafront
