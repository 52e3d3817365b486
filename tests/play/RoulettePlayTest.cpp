/*
 * Plays the prize wheel through its screens and compares what the panel shows with the balances,
 * toys and spin count the game holds. The fixture puts its own chances into the wheel's table,
 * starts in the city and opens the wheel. A spin leaves the claim panel open, so each test then
 * takes the prize, quits or kills the game there. Giving one row the whole 100 makes the prize
 * certain; the first test spreads the chances to meet several kinds.
 */
#include <set>

#include "core/save/CommonDataHandler.h"
#include "features/toys/ToyManager.h"
#include "play/DailyPlay.h"

namespace seafront {
namespace {

class RoulettePlay : public DailyPlay {
 protected:
  /// Two slots of cash, two of gold bricks and two boxes, with these chances.
  void OpenWheel(std::array<int, 6> chances) {
    // Each chance belongs to the row at its index, so index 1 is 3 to 9 gold bricks, index 4 is 20
    // to 40, and index 5 is a single box.
    host.resources.Override("CSV/roulette_config.csv",
                            fmt::format("reward_id,category,item_id,min_amt,max_amt,prob\n-\n"
                                        "1,0,1,100,200,{}\n2,1,2,3,9,{}\n3,2,3,1,1,{}\n"
                                        "4,0,1,400,800,{}\n5,1,2,20,40,{}\n6,2,4,1,1,{}\n",
                                        chances[0], chances[1], chances[2], chances[3], chances[4], chances[5]));
    // The table is replaced first, so that the session starts with it.
    StartInCity(*this);
    OpenFromMainScreen("RouletteBtn");
  }

  // Uses the free spin while it is offered and the other button after that, and returns with the
  // claim panel open. It waits for either button because a box offers no doubling.
  void Spin() {
    Tap(IsShown("FreeSpin") ? "FreeSpin" : "OfferSpin");
    RunUntil([] { return CanTap("Prize/Double") || CanTap("Prize/Take"); });
    Wait(400ms);
  }

  // Finds the slot by where things are drawn, not by asking the game for its result, so a wheel
  // that stops on the wrong picture is noticed.
  static std::string SlotUnderThePointer() {
    const auto distance = [](const std::string& slot) {
      return Distance(ScreenPositionOf(slot), ScreenPositionOf("Wheel/Pointer"));
    };
    std::vector<std::string> slots(6);
    for (int slot = 0; slot < 6; ++slot) slots[slot] = fmt::format("Spinner/Slot[{}]", slot);
    return std::ranges::min(slots, {}, distance);
  }

  static int SpinsCounted() { return CommonDataHandler::Instance().DailyRouletteCount(); }
  // Adds up copies instead of counting records, so a duplicate of a toy already owned still raises
  // the number.
  static int CopiesOwned() {
    int copies = 0;
    for (const BaseToySaveModel* toy : InstanceManager::ToyManager().Records()) copies += toy->TotalHadNums;
    return copies;
  }
};

TEST_F(RoulettePlay, SixSpinsPayTheSlotUnderThePointerAndTheThirdEarnsTheBonus) {
  OpenWheel({17, 17, 16, 17, 17, 16});
  std::set<std::string> prizes;
  std::set<std::string> amountsOfOneSlot;
  for (int spin = 1; spin <= 6; ++spin) {
    SCOPED_TRACE(spin);
    EXPECT_EQ(IsShown("FreeSpin"), spin == 1);
    EXPECT_EQ(IsShown("OfferSpin"), spin > 1);
    amountsOfOneSlot.insert(TextOf("Spinner/Slot[4]"));
    Spin();
    const std::string slot = SlotUnderThePointer();
    // The iterator points at the element whether or not it was new, so a repeated prize still
    // yields its icon.
    const std::string icon = *prizes.insert(SpriteOf(slot)).first;
    EXPECT_NEAR(ScreenPositionOf(slot).x, 0, 1);
    EXPECT_EQ(SpriteOf("Prize/Card/Icon"), icon);
    const bool isBox = icon.starts_with("box");
    const std::string boxName = icon == "box1_special" ? "Common Box x" : "Rare Box x";
    EXPECT_EQ(TextOf("Prize/Amount"), isBox ? boxName + TextOf(slot) : TextOf(slot)) << "a box says which it is";

    // Odd spins double and even spins close the panel: 30 bricks are due as 60 on spin 3 but as 30
    // on spin 4. A box is taken as it is.
    const int factor = spin % 2 + 1;
    const double due = NumberOn(slot) * factor;
    EXPECT_EQ(CanTap("Prize/Double"), !isBox);
    const Gain gain = Take(isBox ? "Prize/Take" : factor == 2 ? "Prize/Double" : "Prize/Close");
    EXPECT_EQ(gain.box, isBox);
    EXPECT_EQ(gain.gold, icon == "gold_special" ? due : 0);
    if (icon == "cash_special") {
      EXPECT_NEAR(gain.cash, due, 2);
    }
    EXPECT_EQ(TextOf("RouletteView/Spins"), fmt::format("Spins today: {}/6", spin));
    // The dots stop at three: spin 2 lights two, and spin 5 still shows three.
    EXPECT_EQ(Count("Dots/DotOn"), std::min<size_t>(spin, 3));
    // The bonus is tried after each spin, which shows that it is not there early and that spins 4
    // to 6 do not bring it back.
    EXPECT_EQ(Take("Goldbar").gold, spin == 3 ? 30 : 0);
  }
  EXPECT_GT(amountsOfOneSlot.size(), 1U) << "each claim draws new amounts";
  EXPECT_GE(prizes.size(), 3U) << "this seed no longer tries every kind of prize";
  EXPECT_FALSE(IsShown("FreeSpin") || IsShown("OfferSpin"));

  MoveClock(15h);  // Past midnight UTC: the day is renewed by the next opening, not before.
  Wait(2s);
  EXPECT_FALSE(IsShown("FreeSpin"));
  Tap("RouletteView/TopBar/Close");
  OpenFromMainScreen("RouletteBtn");
  EXPECT_TRUE(IsShown("FreeSpin"));
  EXPECT_FALSE(IsShown("Goldbar/Claimed"));
}

TEST_F(RoulettePlay, ImpatientTapsNeitherSpinNorPayTwice) {
  OpenWheel({0, 0, 0, 0, 100, 0});
  Tap("FreeSpin");
  Wait(2s);
  Tap("FreeSpin");
  // The hold starts about 2 s into the spin and ends after about 4.2 s.
  Hold("FreeSpin", 2200ms);  // Lifted after the wheel has stopped.
  EXPECT_EQ(SpinsCounted(), 1);
  Wait(5s);
  EXPECT_EQ(SpinsCounted(), 1);

  // Worked out while the panel is open, before anything is paid.
  const double due = Gold() + 2 * NumberOn("Prize/Amount");
  // The place is remembered because the later taps must land there even if the first one removes
  // the button.
  const Vec2 claimButton = ScreenPositionOf("Prize/Double");
  for (int tap = 0; tap < 3; ++tap) TapAt(claimButton);
  ComeBackAfter(0s);
  EXPECT_EQ(Gold(), due);
}

TEST_F(RoulettePlay, QuittingOnTheClaimPanelPaysThePrizeOnceAndUndoubled) {
  OpenWheel({0, 100, 0, 0, 0, 0});
  Spin();
  const double due = Gold() + NumberOn("Prize/Amount");
  ComeBackAfter(0s);
  EXPECT_EQ(Gold(), due);
  // The second return shows that the prize settled by the first is not paid again.
  ComeBackAfter(0s);
  EXPECT_EQ(Gold(), due);
  EXPECT_EQ(SpinsCounted(), 1);
}

TEST_F(RoulettePlay, QuittingOrAKillOnTheClaimPanelOpensABoxThatWasWon) {
  OpenWheel({0, 0, 0, 0, 0, 100});
  Spin();
  EXPECT_EQ(TextOf("Prize/Amount"), "Rare Box x1");
  // The mark must be off beforehand, or finding it on later would prove nothing about the box.
  ASSERT_FALSE(InstanceManager::ToyManager().IsShowToyRedNode());
  ComeBackAfter(0s);
  EXPECT_TRUE(InstanceManager::ToyManager().IsShowToyRedNode());

  // Counted after the first box was opened, so the rise below can come only from the second one.
  const int copies = CopiesOwned();
  OpenFromMainScreen("RouletteBtn");
  Spin();
  KillAndComeBack();
  EXPECT_GT(CopiesOwned(), copies);
}

TEST_F(RoulettePlay, AKillRightAfterASpinNeitherGivesTheSpinBackNorLosesThePrize) {
  OpenWheel({0, 100, 0, 0, 0, 0});
  Spin();
  const double due = Gold() + NumberOn("Prize/Amount");
  KillAndComeBack();
  EXPECT_EQ(Gold(), due);
  OpenFromMainScreen("RouletteBtn");
  EXPECT_FALSE(IsShown("FreeSpin"));
  EXPECT_EQ(TextOf("RouletteView/Spins"), "Spins today: 1/6");
}

TEST_F(RoulettePlay, AWheelClosedJustBeforeItStopsCostsNoSpin) {
  OpenWheel({100, 0, 0, 0, 0, 0});
  Tap("FreeSpin");
  // Just short of the stop: the spin is counted when the wheel comes to rest, not when it starts.
  Wait(3880ms);
  Tap("RouletteView/TopBar/Close");
  Wait(1s);
  EXPECT_EQ(SpinsCounted(), 0);
}

}  // namespace
}  // namespace seafront
