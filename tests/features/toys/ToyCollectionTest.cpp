/*
 * Checks the rules for collected toys by handing out copies through the fixture and reading back
 * the save records, the album lists and the effect rates. Tests start with UseToys, which restarts
 * the game on a small table, so a second UseToys or a Restart within a test shows what survives in
 * the save. Give then commits copies to a record, and the expected levels follow from the default
 * thresholds 1, 2 and 3 unless a row sets its own.
 */
#include "core/messages/MessageSubscription.h"
#include "core/save/CommonDataHandler.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyRulesTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using ToyCollectionTest = ToyRulesTest;

// Returns the level, the copies left over towards the next one and the copies that level asks for,
// copied into a tuple that FieldsAre can match.
auto LevelOf(const BaseToySaveModel& toy) {
  return std::tuple(toy.CurrentLevel, toy.CurrentLastNums, toy.NeedNumsForUpgrade);
}

TEST_F(ToyCollectionTest, CopiesFillTheThresholdsInTurn) {
  UseToys({{1}, {2}, {3}, {4}, {5}});
  int announced = 0;
  const MessageSubscription map({MessageName::CheckMapToyShow}, [&](const MessageBody&) { ++announced; });
  Give(2, 1);
  // One copy fills the first threshold and two the second, so 4 copies give level 2 with 1 left
  // over.
  Give(3, 4);
  Give(4, 6);
  Give(5, 5);
  // After 5 copies toy 5 stands at level 2 with 2 left. The 8 more pass the last threshold of 3,
  // and the surplus shows only in TotalHadNums, not in CurrentLastNums.
  Give(5, 8);

  EXPECT_THAT(LevelOf(Record(1)), FieldsAre(0, 0, 1));
  EXPECT_THAT(LevelOf(Record(2)), FieldsAre(1, 0, 2));
  EXPECT_THAT(LevelOf(Record(3)), FieldsAre(2, 1, 3));
  EXPECT_THAT(LevelOf(Record(4)), FieldsAre(3, 0, 0));
  EXPECT_THAT(LevelOf(Record(5)), FieldsAre(3, 0, 3));
  EXPECT_EQ(Record(5).TotalHadNums, 13);
  EXPECT_EQ(announced, 5);
}

TEST_F(ToyCollectionTest, TheSaveHoldsOnlyOpenToysWithTheirKeysInOrder) {
  UseToys({{7}, {.id = 8, .open = false}});
  Give(7, 2);
  // The whole text is compared, so a renamed or reordered key fails here. Toy 8 is not open and
  // gets no entry. TotalNeedNums is 1 + 2 + 3 = 6.
  EXPECT_EQ(CommonDataHandler::Instance().ToySaveData(),
            R"({"ToySaveDic":{"7":{"CurrentLevel":1,"NextLevel":0,"NeedNumsForUpgrade":2,"CurrentLastNums":1,)"
            R"("TotalHadNums":2,"TotalNeedNums":6,"ToyId":7,"WaitUseNums":0,"ShowWaitUseNums":0}}})");
}

TEST_F(ToyCollectionTest, AChangedTableRelevelsTheSavedCopies) {
  UseToys({{1}, {2}, {47}});
  Give(2, 1);
  Give(47, 6);
  Record(2).WaitUseNums = 3;
  Give(1, 4);

  // Levels are worked out again from the saved copies: the 4 copies of toy 1 now fill two
  // thresholds of 2, and the 6 of toy 47 complete its single level, whose value 40 gives the rate
  // 1.4.
  UseToys({{.id = 1, .levels = "2#2#2"}, {3}, {.id = 47, .levels = "1", .values = "40"}});
  EXPECT_THAT(LevelOf(Record(1)), FieldsAre(2, 0, 2));
  EXPECT_THAT(LevelOf(Record(3)), FieldsAre(0, 0, 1));
  EXPECT_DOUBLE_EQ(InstanceManager::ToyEffectManager().InterestEffectValue(), 1.4);
  EXPECT_THAT(Ids(Toys().GetActiveToyDataByActiveAndToyState(ChoiceToyState::Active)), ElementsAre(47, 1));

  // Toy 2 was missing from the table in between, so this restart shows whether its record outlived
  // that run.
  UseToys({{2}});
  EXPECT_EQ(Record(2).TotalHadNums, 1) << "a toy whose row was gone keeps its copies, but not the uncommitted ones";
}

TEST_F(ToyCollectionTest, ADamagedSaveStartsAfresh) {
  CommonDataHandler::Instance().SetToySaveData(R"({"ToySaveDic":{"1":)");
  UseToys({{1}});
  EXPECT_THAT(LevelOf(Record(1)), FieldsAre(0, 0, 1));
  EXPECT_TRUE(host.TakeError("toy collection"));
}

TEST_F(ToyCollectionTest, AClearedNewMarkNeverReturns) {
  UseToys({{1}, {2}});
  Give(1, 1);
  Give(2, 1);
  // Toy 1 loses its mark while toy 2 keeps its own, which shows that the restart preserves marks
  // and that the later copy of toy 1 does not set one again.
  Toys().UpdateNewGetToyIdList(false, 1);
  Restart();
  Give(1, 1);
  EXPECT_FALSE(Toys().IsShowToyRedNode(1));
  EXPECT_TRUE(Toys().IsShowToyRedNode(2));
}

TEST_F(ToyCollectionTest, TheAlbumGroupsByStateThenRarityThenCopies) {
  UseToys({{1}, {2}, {3, 3}, {.id = 4, .building = 1001}, {5, 2}, {.id = 6, .building = 1014}});
  Give(1, 1);
  Give(2, 4);
  Give(3, 1);
  const auto group = [](ChoiceToyState state) { return Ids(Toys().GetActiveToyDataByActiveAndToyState(state)); };
  // Toy 3 leads by rarity although it has one copy; toys 2 and 1 share a rarity, so 4 copies come
  // before 1. Among the toys not owned, one without a building counts as built.
  EXPECT_THAT(group(ChoiceToyState::Active), ElementsAre(3, 2, 1));
  EXPECT_THAT(group(ChoiceToyState::NoActive_Builded), ElementsAre(5, 4));
  EXPECT_THAT(group(ChoiceToyState::NoActive_NoBuilded), ElementsAre(6));
}

TEST_F(ToyCollectionTest, ABuildingTakesItsRatesFromItsOwnToys) {
  UseToys({{.id = 1, .building = 1001, .buff = 1},
           {.id = 2, .building = 1001, .buff = 2},
           {.id = 3, .building = 1001, .buff = 3},
           {.id = 4, .values = "50#60#70", .building = 1001, .buff = 2},
           {.id = 5, .building = 1002, .buff = 1, .open = false}});
  const ToyEffectManager& effects = InstanceManager::ToyEffectManager();
  EXPECT_THAT(effects.GetBuildingEffect(1001), FieldsAre(1, 1, 1));
  Give(1, 1);
  Give(4, 1);
  Give(2, 6);
  Give(3, 3);
  // Buffs of one type do not add up: toy 4 gives 50 and toy 2 gives 15 at level 3, yet the rate is
  // 1.5 and not 1.65. Toy 1 at level 1 takes off 5 percent, toy 3 at level 2 takes off 10.
  EXPECT_THAT(effects.GetBuildingEffect(1001), FieldsAre(1.5, 0.95, 0.9));
  EXPECT_THAT(effects.GetBuildingEffect(1002), FieldsAre(1, 1, 1));
  EXPECT_THAT(effects.GetToyEffectForBuildingDetail(1001).at(2), FieldsAre(true, &Record(4).Row(), &Record(4)));
  // A closed toy still lends its row to the detail, but has no record to point to.
  EXPECT_THAT(effects.GetToyEffectForBuildingDetail(1002).at(1), FieldsAre(false, testing::NotNull(), nullptr));
}

TEST_F(ToyCollectionTest, EachSpecialToyFeedsItsOwnGetter) {
  struct Case {
    int id;
    double (ToyEffectManager::*getter)() const;
    double unowned;
    double atLevelTwo;
  };
  using Effects = ToyEffectManager;
  const std::vector<Case> cases{
      {43, &Effects::HanbEffectValue, 1, 1.5},
      {44, &Effects::MIllionSirEffectValue, 1, 1.5},
      {45, &Effects::DiscountSeatEffectValue, 1, 0.5},
      {47, &Effects::InterestEffectValue, 1, 1.5},
      {48, &Effects::OpenDoorEffectValue, 0, 50},
      {49, &Effects::SecurityGuardCreateParkPayEffectValue, 1, 0.5},
      {50, &Effects::MoreQuickSecurityGuardEffectValue, 1, 1.5},
      {51, &Effects::VisitorQuicklyEffectValue, 1, 1.5},
      {52, &Effects::MorePersonSharCarEffectValue, 1, 1.5},
      {53, &Effects::VideoIncreaseBuyTimeEffectValue, 0, 50},
      {54, &Effects::VideoIncreaseTotalTimeEffectValue, 0, 50},
      {55, &Effects::ReduceBuildingCDByLimitToy, 1, 0.8},
  };
  std::vector<ToyRow> rows;
  rows.reserve(std::size(cases));
  for (const Case& toy : cases) rows.push_back({.id = toy.id, .values = "20#50#70"});
  UseToys(rows);

  const ToyEffectManager& effects = InstanceManager::ToyEffectManager();
  for (const Case& toy : cases) {
    // The toys earlier in the list are already at level two here, so a getter that read one of
    // their values would miss its unowned result.
    EXPECT_DOUBLE_EQ((effects.*toy.getter)(), toy.unowned) << toy.id;
    Give(toy.id, 3);
    EXPECT_DOUBLE_EQ((effects.*toy.getter)(), toy.atLevelTwo) << toy.id;
  }
  EXPECT_DOUBLE_EQ(effects.IncreaseCityProfitByLimitToy(), 1.5);
}

}  // namespace
}  // namespace seafront
