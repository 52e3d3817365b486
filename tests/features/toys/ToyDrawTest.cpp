/*
 * Covers the ways toys and boxes are given out: card boxes, the stock of boxes, the daily free
 * draw and capsules. The two helpers of the fixture run a draw and take the pending copies off the
 * records again, so draws can be repeated from the same state. Give is used where copies are meant
 * to stay and change what later draws may pick. Random results are checked by their totals and
 * bounds, or by gathering what turns up over many draws.
 */
#include <map>
#include <numeric>
#include <set>

#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyRulesTest.h"
#include "features/toys/draws/NewToyRewardManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "features/toys/draws/ToyRewardManager.h"

namespace seafront {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ToyDrawTest : public ToyRulesTest {
 protected:
  /// The copies of each toy in one box, which is then put back.
  static std::map<int, int> Draw(const ChestConfigModel& chest) {
    std::map<int, int> copies;
    for (const auto& [id, toy] : InstanceManager::NewToyRewardManager().ChoicToyData(chest)) {
      // The amount to show has to match the pending amount before the latter is cleared.
      EXPECT_EQ(toy->ShowWaitUseNums, toy->WaitUseNums);
      copies[id] = std::exchange(toy->WaitUseNums, 0);
    }
    return copies;
  }

  // Draws for the first rarity and returns the parts in the order of the toys drawn, setting their
  // pending copies back to zero as Draw does.
  static std::vector<int> Capsules(int toyCount, int copies) {
    std::vector<int> parts;
    for (auto* toy : InstanceManager::ToyRewardManager().GetTargetDataByRarityType(toyCount, copies, 1)) {
      parts.push_back(std::exchange(toy->WaitUseNums, 0));
    }
    return parts;
  }
};

TEST_F(ToyDrawTest, ABoxSpreadsItsCopiesOverFewToysWhoseBuildingsStand) {
  // A single threshold of 99 keeps the toys far from complete, so need never limits this draw. Toy
  // 4 belongs to a building that does not stand and toy 5 has a rarity these boxes do not give.
  UseToys({{1, 1, "99"}, {2, 1, "99"}, {3, 1, "99", "1", 1001}, {4, 1, "99", "1", 1014}, {5, 4, "99"}});
  std::set<int> seen;
  for (int box = 0; box < 30; ++box) {
    const auto copies = Draw({.ChestCardNum = 5, .ChestCardTypeNum = 2, .RarietyWeight = {100, 0, 0}});
    int total = 0;
    for (const auto& [id, count] : copies) {
      seen.insert(id);
      total += count;
    }
    EXPECT_EQ(total, 5);
    EXPECT_LE(copies.size(), 2U);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(ToyDrawTest, LuckAddsRareCopiesBelowTheirBound) {
  UseToys({{1, 1, "99"}, {2, 2, "99"}, {3, 3, "99"}});
  ChestConfigModel chest{.ChestCardNum = 10,
                         .ChestCardTypeNum = 3,
                         .EpicCardLeastLimited = 2,
                         .LegendCardLeastLimited = 1,
                         .RarietyWeight = {0, 0, 100},
                         .MaxEpicNum = 2,
                         .MaxLegendNum = 1};
  // The sure copies are 2 of toy 2 and 1 of toy 3. The whole weight lies on the third rarity,
  // which adds one more of toy 3, and toy 1 fills the box: 10 - 2 - 2 = 6.
  EXPECT_THAT(Draw(chest), ElementsAre(Pair(1, 6), Pair(2, 2), Pair(3, 2)));

  chest.MaxLegendNum = 4;
  std::set<int> legends;
  for (int box = 0; box < 30; ++box) legends.insert(Draw(chest).at(3));
  // With a bound of 4 the luck varies, but the total for toy 3 stays at 2 or 3.
  EXPECT_THAT(legends, ElementsAre(2, 3));

  chest.RarietyWeight = {0, 100, 0};
  EXPECT_THAT(Draw(chest), ElementsAre(Pair(1, 6), Pair(2, 3), Pair(3, 1)));
}

TEST_F(ToyDrawTest, CopiesThatNoToyOfTheirRarityNeedsGoToOthersUntilAllAreComplete) {
  UseToys({{1, 1, "2"}, {2, 2, "5"}, {3, 3, "1"}, {4, 4, "9"}});
  ChestConfigModel chest{.ChestCardNum = 3, .ChestCardTypeNum = 3, .RarietyWeight = {100}};
  // Toy 1 needs 2 copies, so the third of the box passes on to toy 2.
  EXPECT_THAT(Draw(chest), ElementsAre(Pair(1, 2), Pair(2, 1)));
  chest.LegendCardLeastLimited = 3;
  // Toy 3 can use one of its three sure copies; the other two go to toy 2.
  EXPECT_THAT(Draw(chest), ElementsAre(Pair(2, 2), Pair(3, 1)));
  chest.ChestCardTypeNum = 1;
  // With one kind of toy allowed per box there is nowhere to pass the two spare copies, and the
  // box holds one.
  EXPECT_THAT(Draw(chest), ElementsAre(Pair(3, 1)));

  Give(1, 2);
  Give(2, 5);
  EXPECT_TRUE(InstanceManager::NewToyRewardManager().CanDraw(chest));
  Give(3, 1);
  // Toy 4 still needs 9 copies, but a fourth rarity does not keep the boxes drawable.
  EXPECT_FALSE(InstanceManager::NewToyRewardManager().CanDraw(chest));
  EXPECT_THAT(Draw(chest), IsEmpty());
}

TEST_F(ToyDrawTest, TheStockIsSavedAndNeverOverdrawn) {
  InstanceManager::CardBoxManager().UseCardBox(2, 1);
  EXPECT_FALSE(InstanceManager::CardBoxManager().IsExistEnableUseBox());
  InstanceManager::CardBoxManager().ObtainUseCountByType(2, 3);
  // Asking for 4 of 3 boxes takes none at all. Were it cut down to what is there, the count after
  // the restart would be 0 instead of 2.
  InstanceManager::CardBoxManager().UseCardBox(2, 4);
  InstanceManager::CardBoxManager().UseCardBox(2, 1);
  Restart();
  EXPECT_EQ(InstanceManager::CardBoxManager().GetEnableUseCountByType(2), 2);
  EXPECT_TRUE(InstanceManager::CardBoxManager().IsExistEnableUseBox());
}

TEST_F(ToyDrawTest, TheFreeDrawReturnsAtLocalMidnightAndNotBySettingTheClockBack) {
  const auto isFree = [] { return InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp(); };
  // 15:59 with an offset of 8 hours is 23:59 local time, one minute before the day changes.
  host.clock.now = std::chrono::floor<std::chrono::days>(host.clock.now) + 15h + 59min;
  host.clock.offset = 8h;
  ASSERT_TRUE(isFree());
  InstanceManager::ToyFreeRewardManager().ChiocFreeProp();
  Restart();
  EXPECT_FALSE(isFree());
  host.clock.now -= 24h;
  EXPECT_FALSE(isFree());
  // This undoes the step back and adds a minute, which lands exactly on local midnight.
  host.clock.now += 24h + 1min;
  EXPECT_TRUE(isFree());
}

TEST_F(ToyDrawTest, CapsuleCopiesAreSplitIntoPartsThatAddUp) {
  for (int count = 1; count <= 10; ++count) {
    const std::vector<int> parts = ToyRewardManager::GetRealRewardNum(count, 100);
    EXPECT_EQ(std::ssize(parts), count);
    EXPECT_EQ(std::reduce(parts.begin(), parts.end()), 100);
    EXPECT_THAT(parts, Each(testing::Ge(5)));
  }
  EXPECT_THAT(ToyRewardManager::GetRealRewardNum(2, 1), ElementsAre(1, 1));
  // Four copies are too few for five parts, so the last part takes them all and the others stay at
  // zero.
  EXPECT_THAT(ToyRewardManager::GetRealRewardNum(5, 4), ElementsAre(0, 0, 0, 0, 4));
  EXPECT_THAT(ToyRewardManager::GetRealRewardNum(11, 100), IsEmpty());
}

TEST_F(ToyDrawTest, CapsulesGoToToysThatNeedThemWhileThereAreAny) {
  UseToys({{1, 1, "20"}, {2, 1, "20"}, {3, 1, "20", "1", 1014}});
  const std::vector<int> merged = Capsules(3, 10);
  // Three parts meet two eligible toys, since the building of toy 3 does not stand; the parts are
  // merged and no copy is lost.
  ASSERT_EQ(merged.size(), 2U);
  EXPECT_EQ(merged[0] + merged[1], 10);

  // Toy 1 now has room for one copy, so a part of 3 goes to toy 2 every time. Ids leaves those
  // copies pending, and the Give to toy 2 below overwrites them.
  Give(1, 19);
  for (int draw = 0; draw < 10; ++draw) {
    EXPECT_THAT(Ids(InstanceManager::ToyRewardManager().GetTargetDataByRarityType(1, 3, 1)), ElementsAre(2));
  }
  Give(2, 20);
  EXPECT_THAT(Capsules(2, 10), ElementsAre(10)) << "the toy that is left takes the part of the one at its top";
  Give(1, 1);
  EXPECT_THAT(Capsules(2, 10), IsEmpty());
  // A rarity with a zero in either list gets no entry. The second one has 1 and 5, so it gets its
  // entry even though the table holds no toy for it.
  EXPECT_THAT(InstanceManager::ToyRewardManager().GetRewardData({0, 1, 1}, {5, 5, 0}),
              ElementsAre(Pair(ToyRarityType::Special_Rarity, IsEmpty())));
}

}  // namespace
}  // namespace seafront
