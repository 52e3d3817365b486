#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "config/AutoCsvReaderManager.h"
#include "config/CsvReaderManager.h"
#include "config/table/CSVLoader.h"
#include "config/table/ColumnsRead.h"
#include "core/wallet/ItemType.h"
#include "features/tasks/TaskType.h"
#include "support/RunTest.h"

namespace seafront {

namespace {

using testing::ElementsAre;

/// What the game silently relies on in the tables that it ships.
class ShippedTables : public RunTest {
 protected:
  static CsvReaderManager& Tables() { return CsvReaderManager::Instance(); }
  static AutoCsvReaderManager& AutoTables() { return AutoCsvReaderManager::Instance(); }

  static bool IsNumberedFrom(int first, const auto& table) {
    return std::ranges::all_of(table, [&first](const auto& entry) { return static_cast<int>(entry.first) == first++; });
  }

  static void ExpectRewardRows(const auto& rows, size_t count) {
    EXPECT_EQ(rows.size(), count);
    for (const auto& row : rows) {
      const auto& item = AutoTables().ItemConfigCSVAutoModelDic().at(row.item_id);
      EXPECT_EQ(row.category, std::min(row.item_id - 1, 2));
      EXPECT_EQ(row.category == 2, Tables().ChestConfigModelDic().contains(item.sub_id));
    }
  }
};

TEST_F(ShippedTables, EveryAttractionCanBeTakenToItsLastStageSeatAndQueuePoint) {
  constexpr int kQueuePoints = 12;
  const auto& buildings = Tables().BuildingConfigDic();
  ASSERT_EQ(buildings.size(), 14U);
  EXPECT_TRUE(IsNumberedFrom(IdOf(BuildingType::Restaurant), buildings));
  EXPECT_EQ(buildings.at(BuildingType::Restaurant).UnlocBuildingCost, BigNumber());
  EXPECT_GT(Tables().BuildingChangeConfigDic().at(BuildingType::StockExchange).back().second.PotIndex, 15);

  for (const auto& [type, building] : buildings) {
    SCOPED_TRACE(NameOf(type));
    const auto& stages = Tables().BuildingChangeConfigDic().at(type);
    EXPECT_TRUE(IsNumberedFrom(1, stages));
    EXPECT_EQ(stages.back().second.ChangePotLevel, building.BuildingMaxLevel);
    for (int id = 2; id <= std::ssize(stages); ++id) {
      const auto& [before, stage] = std::tie(stages.at(id - 1), stages.at(id));
      EXPECT_GT(stage.ChangePotLevel, before.ChangePotLevel);
      EXPECT_EQ(stage.PotIndex, before.PotIndex + 1);
      EXPECT_EQ(stage.AttributionLevel, stage.PotIndex / 6 + 1);
      EXPECT_EQ(stage.ChangeAttributesShow,
                fmt::format("{:.0f}%", 100 * stage.ChangeCoeficient / before.ChangeCoeficient - 100));
    }

    EXPECT_EQ(building.SeatsNumList.size(), building.SeatsUpgradeCostList.size() + 1);
    EXPECT_EQ(building.SeatsUpgradeLimitLevelList.size(), building.SeatsUpgradeCostList.size());
    EXPECT_LE(building.SeatsUpgradeLimitLevelList.back(), building.BuildingMaxLevel);
    EXPECT_EQ(Tables().BuildingQueueConfigDic().at(type).back().QueueNum, kQueuePoints);
    EXPECT_LE(building.SeatsNumList.back(), kQueuePoints) << "a batch is taken from the queue";

    const double lastLevel = building.BaseUpgradeCost.CurrentDoubleNumber() *
                             std::pow(building.UpgradeCostCoefficient, building.BuildingMaxLevel);
    EXPECT_LT(lastLevel, 1e100);
    EXPECT_TRUE(Tables().BigNumberConfigDic().contains(BigNumber(lastLevel).units + 10));
  }
}

TEST_F(ShippedTables, EachBlockBringsOneAttractionAndTheTrafficFitsTheMap) {
  const auto& cities = Tables().CityConfigDic();
  ASSERT_EQ(cities.size(), 10U);
  for (int id = 1; id <= 10; ++id) {
    std::vector<int> attractions(id + 4);
    std::iota(attractions.begin(), attractions.end(), IdOf(BuildingType::Restaurant));
    EXPECT_EQ(cities.at(id).CanBuildIdList, attractions);
    EXPECT_THAT(cities.at(id).CityShowSize, testing::MatchesRegex("[0-9]+#[0-9]+"));
    const auto& gift = Tables().PlaneRewardConfigDic().at(id);
    EXPECT_THAT((std::vector{gift.CashRange.size(), gift.GoldRange.size(), gift.RewardWeight.size()}),
                testing::Each(2U));
  }

  const auto& config = Tables().BaseConfig();
  EXPECT_EQ(config.max_entrance_num, 5);
  EXPECT_GE(config.max_entrance_queue, 8);
  EXPECT_EQ(Tables().CarConfigModelDic().front().second.CarUnlockCityId, 1);
  EXPECT_TRUE(IsNumberedFrom(0, Tables().BigNumberConfigDic()));
  EXPECT_TRUE(IsNumberedFrom(1, Tables().HotelConfigDic()));
  EXPECT_TRUE(IsNumberedFrom(1, Tables().BillboardConfigDic()));
  EXPECT_TRUE(IsNumberedFrom(1, AutoTables().ResetConfigCSVAutoModelDic()));
  for (int id = 1; id <= 4; ++id)
    EXPECT_THAT(Tables().VmConfigDic().at(id).RewardTime, testing::MatchesRegex("[0-9]+#[0-9]+"));

  // No car that has paid should find the city full.
  const int rooms =
      Tables().HotelConfigDic().back().second.HotelRoomNum + Tables().PackageConfigDic().at("2002").ExtraDiamondNum;
  const int fullCar = static_cast<int>(config.visitor_in_car_weight.size()) + 1;
  EXPECT_GT(config.city_peopeo_max, rooms * fullCar + config.vip_ship_vistor_num_list.at(1));
}

TEST_F(ShippedTables, CampaignsArePaidAsTheirRowsShow) {
  const auto& campaigns = Tables().MarketingConfigModelDic();
  ASSERT_EQ(campaigns.size(), 4U);
  EXPECT_EQ(campaigns.at(1).CostType, MarketCostType::Cash);
  EXPECT_EQ(campaigns.at(2).CostType, MarketCostType::Video);
  for (const int type : {3, 4}) {
    EXPECT_EQ(campaigns.at(type).CostType, MarketCostType::Gold);
    EXPECT_EQ(campaigns.at(type).MinAdPriceMulti, campaigns.at(type).MaxAdPriceMulti);
  }
}

TEST_F(ShippedTables, ThereAreThreeToysForEachAttractionAndThirteenSpecialOnes) {
  const auto& toys = Tables().ToyConfigDic();
  ASSERT_EQ(toys.size(), 55U);
  for (int id = 1; id <= 55; ++id) {
    const auto& toy = toys.at(id);
    SCOPED_TRACE(id);
    EXPECT_TRUE(toy.ToyBuffOpen);
    EXPECT_LE(toy.ToyUpgradeNumList.size(), 10U);
    EXPECT_GE(toy.ToyBuffNum.size(), toy.ToyUpgradeNumList.size());
    EXPECT_EQ(toy.ToyBuffBuilding, id <= 42 ? IdOf(BuildingType::Restaurant) + (id - 1) / 3 : 0);
    EXPECT_TRUE(id > 42 || toy.ToyBuffType == (id - 1) % 3 + 1);
  }
}

/// The most that a task of this row's kind can ever reach; counters have no limit.
int HighestTarget(const ChallengeConfigModel& task) {
  auto& tables = CsvReaderManager::Instance();
  const auto building = static_cast<BuildingType>(task.TargetBuildId);
  switch (static_cast<TaskType>(task.ChallengeType)) {
    case TaskType::BuildingUpLv: return tables.BuildingConfigDic().at(building).BuildingMaxLevel;
    case TaskType::BuildingSeatAdd: return tables.BuildingConfigDic().at(building).SeatsNumList.back();
    case TaskType::UpBuildingWaitingCount: return tables.BuildingQueueConfigDic().at(building).back().QueueNum;
    case TaskType::HotelLvUpCount: return tables.HotelConfigDic().back().first;
    case TaskType::ADLvUpCount: return tables.BillboardConfigDic().back().first;
    case TaskType::EmployPeople: return tables.BaseConfig().max_entrance_num;
    case TaskType::UpCashier: return tables.BaseConfig().max_entrance_level;
    case TaskType::BuyPlot: return task.ChallengeCityId < 10 ? 1 : 0;  // The last block drops such a task unpaid.
    default: return std::numeric_limits<int>::max();
  }
}

/// What it costs to take an attraction from a level to the next, before toys.
double PriceOfLevel(const BuildingConfigModel& building, int level) {
  return building.BaseUpgradeCost.CurrentDoubleNumber() * std::pow(building.UpgradeCostCoefficient, level - 1);
}

/// What it costs to take a place from one level to a higher one, before toys; none where the task is about no level.
std::optional<double> PriceOfLevels(const ChallengeConfigModel& task, int from, int to) {
  auto& tables = CsvReaderManager::Instance();
  double price = 0;
  for (int level = from; level < to; ++level) {
    switch (static_cast<TaskType>(task.ChallengeType)) {
      case TaskType::BuildingUpLv:
        price += PriceOfLevel(tables.BuildingConfigDic().at(static_cast<BuildingType>(task.TargetBuildId)), level);
        break;
      case TaskType::HotelLvUpCount:
        price += tables.HotelConfigDic().at(level).UpgradeCoast.CurrentDoubleNumber();
        break;
      case TaskType::ADLvUpCount:
        price += tables.BillboardConfigDic().at(level).UpgradeCost.CurrentDoubleNumber();
        break;
      default: return std::nullopt;
    }
  }
  return price;
}

TEST_F(ShippedTables, TasksCanBeReachedInTheirOrderAndFillAllTabsToTheEnd) {
  const auto& tasks = Tables().TasksConfigList();
  EXPECT_EQ(Tables().ChallengeConfigDic().size(), tasks.size());
  std::vector<std::pair<int, TaskType>> tutorial;
  std::set<TaskType> kinds;
  std::set<int> built{0, IdOf(BuildingType::Restaurant)};
  std::set<int> tabsAfterLastBuilding;
  for (const auto& task : tasks) {
    SCOPED_TRACE(task.ChallengeId);
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (task.guideMission == 1) tutorial.emplace_back(task.ChallengeId, kind);
    if (task.guideMission != 1) kinds.insert(kind);
    if (kind == TaskType::CreatBuilding) built.insert(task.TargetBuildId);
    if (built.contains(IdOf(BuildingType::BeachResort))) tabsAfterLastBuilding.insert(task.posTab);
    EXPECT_TRUE(built.contains(task.TargetBuildId));
    EXPECT_LE(task.ChallengeTarget, HighestTarget(task));
    EXPECT_TRUE(AutoTables().ItemConfigCSVAutoModelDic().contains(task.RewardType));
    EXPECT_EQ(task.RewardNums.number, std::floor(task.RewardNums.number)) << "a slot shows no decimals";
  }
  EXPECT_THAT(tutorial, ElementsAre(std::pair(1, TaskType::BuildingUpLv), std::pair(2, TaskType::HotelLvUpCount),
                                    std::pair(3, TaskType::ADLvUpCount), std::pair(4, TaskType::EmployPeople)));
  EXPECT_EQ(kinds.size(), 13U);
  EXPECT_THAT(tabsAfterLastBuilding, ElementsAre(1, 2, 3));
}

// Tab 2 ends by taking the hotel to its last level, so that the tab still has work however fast the rest of the city
// grows.
TEST_F(ShippedTables, TabTwoEndsAtTheHotelsLastLevel) {
  const ChallengeConfigModel* last = nullptr;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab == 2 && task.guideMission != 1) last = &task;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(static_cast<TaskType>(last->ChallengeType), TaskType::HotelLvUpCount);
  EXPECT_EQ(last->ChallengeTarget, Tables().HotelConfigDic().back().first);
}

// Past level 60, each of the hotel's levels costs more than half of the ninth block, and past 65 more than half of the
// last, and the rooms that they bring seldom hold the city back. A player who follows the tasks buys them as tab 2
// names them, and saves for those blocks only after. Asked before the ninth block, levels 61 and 62 took such a player
// three hours or more. So tab 2 names them only at its end, once its vending machines, boxes and lanes are done.
TEST_F(ShippedTables, TabTwoAsksForTheHotelsDearLevelsOnlyAtItsEnd) {
  const double ninthBlock = Tables().CityConfigDic().at(9).CityUnlockCost.CurrentDoubleNumber();
  int hotel = 1;
  std::optional<int> firstDear;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 2 || task.guideMission == 1) continue;
    SCOPED_TRACE(task.ChallengeId);
    const bool isHotel = static_cast<TaskType>(task.ChallengeType) == TaskType::HotelLvUpCount;
    if (firstDear) {
      EXPECT_TRUE(isHotel) << "after the hotel's task " << *firstDear;
    } else if (isHotel) {
      if (PriceOfLevels(task, hotel, task.ChallengeTarget).value() > ninthBlock / 2) firstDear = task.ChallengeId;
      hotel = std::max(hotel, task.ChallengeTarget);
    }
  }
  EXPECT_TRUE(firstDear.has_value()) << "no hotel task on tab 2 costs more than half of the ninth block";
}

// A player who follows the tasks takes the third reset about when tab 2 asks for the hotel's levels 57 to 60. The reset
// takes the hotel back to its first rooms and the toll to one lane, and such a player buys them back only once tab 2
// names them, while the science museum's eight seats wait for the cars. A box waits on gold, which comes in slowly: at
// such a box, the rebuilt city stood at the hotel's first level for up to an hour and three quarters. So from the
// hotel's level 56 to its level 60, tab 2 asks for no box, and the lanes come straight after each hotel task from level
// 57 on.
TEST_F(ShippedTables, TabTwoLeadsTheRebuiltCityAfterTheThirdReset) {
  constexpr int kFirst = 56;
  constexpr int kLast = 60;
  const ChallengeConfigModel* before = nullptr;
  int hotel = 1;  // The highest level that tab 2 has asked for so far.
  int hotelTasks = 0;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 2 || task.guideMission == 1) continue;
    SCOPED_TRACE(task.ChallengeId);
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (hotel >= kFirst && hotel < kLast) {
      EXPECT_NE(task.ChallengeType, static_cast<int>(TaskType::OpenBoxCount)) << "a box";
    }
    if (hotel > kFirst && hotel <= kLast && before->ChallengeType == static_cast<int>(TaskType::HotelLvUpCount)) {
      EXPECT_EQ(task.ChallengeType, static_cast<int>(TaskType::EmployPeople))
          << "no lanes after the hotel's level " << before->ChallengeTarget;
    }
    if (kind == TaskType::HotelLvUpCount) {
      hotel = std::max(hotel, task.ChallengeTarget);
      hotelTasks += hotel > kFirst && hotel <= kLast;
    }
    before = &task;
  }
  EXPECT_GT(hotelTasks, 0);
}

// A task's cash is at most half of what its levels cost from those that the task before it asked, so that it never pays
// more than it asks, and finishing it early is no shortcut. The tutorial's tasks are a welcome, and may pay more.
TEST_F(ShippedTables, NoTaskPaysMoreCashThanHalfOfItsLevels) {
  std::map<std::pair<TaskType, int>, int> levelAskedOf;  // By kind of task and building.
  for (const auto& task : Tables().TasksConfigList()) {
    SCOPED_TRACE(task.ChallengeId);
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    int& from = levelAskedOf.try_emplace({kind, task.TargetBuildId}, 1).first->second;
    const auto price = PriceOfLevels(task, from, task.ChallengeTarget);
    from = std::max(from, task.ChallengeTarget);
    if (!price || task.guideMission == 1 || task.RewardType != static_cast<int>(ItemType::Cash)) continue;
    EXPECT_LE(task.RewardNums.CurrentDoubleNumber(), *price / 2);
  }
}

/// The blocks that the first three resets are priced to come with: a player is offered each while saving for one.
constexpr std::array kBlocksOfTheResets{3, 5, 9};

/// Where tab 1 holds a player who follows the tasks until they can take the third reset, and what its step is.
struct HoldForTheReset {
  const ChallengeConfigModel* task = nullptr;
  TaskType step = TaskType::BuildingUpLv;  ///< A level, a seat or a queue place.
};

/// Such a player buys whatever the running tasks name while the cash allows, tab 1 first, so the cash grows to the
/// reset's price only once the next step of tab 1's task at the science museum costs more, before toys. Holds no task
/// where no such step comes before tab 1 moves on.
HoldForTheReset HoldOfTheThirdReset() {
  auto& tables = CsvReaderManager::Instance();
  const double reset =
      AutoCsvReaderManager::Instance().ResetConfigCSVAutoModelDic().at(3).reset_cost_num.CurrentDoubleNumber();
  const int museum = IdOf(BuildingType::ScienceMuseum);
  const auto& building = tables.BuildingConfigDic().at(BuildingType::ScienceMuseum);
  const auto& queues = tables.BuildingQueueConfigDic().at(BuildingType::ScienceMuseum);
  int level = 1;
  size_t seatRow = 0;
  size_t queueRow = 0;
  double step = 0;                         // The price of what was bought last.
  TaskType kind = TaskType::BuildingUpLv;  // And what it was.
  const auto climbTo = [&](int target) {
    for (; level < target && step <= reset; ++level) {
      step = PriceOfLevel(building, level);
      kind = TaskType::BuildingUpLv;
    }
  };
  for (const auto& task : tables.TasksConfigList()) {
    if (task.posTab != 1 || task.TargetBuildId < museum) continue;
    if (task.TargetBuildId > museum) break;
    switch (static_cast<TaskType>(task.ChallengeType)) {
      case TaskType::BuildingUpLv: climbTo(task.ChallengeTarget); break;
      case TaskType::BuildingSeatAdd:
        // A seat that needs a higher level has the levels bought first.
        for (; building.SeatsNumList.at(seatRow) < task.ChallengeTarget && step <= reset; ++seatRow) {
          climbTo(building.SeatsUpgradeLimitLevelList.at(seatRow));
          if (step > reset) break;
          step = building.SeatsUpgradeCostList.at(seatRow).CurrentDoubleNumber();
          kind = TaskType::BuildingSeatAdd;
        }
        break;
      case TaskType::UpBuildingWaitingCount:
        for (; queues.at(queueRow).QueueNum < task.ChallengeTarget && step <= reset; ++queueRow) {
          step = queues.at(queueRow).QueueUpgradeCost.CurrentDoubleNumber();
          kind = TaskType::UpBuildingWaitingCount;
        }
        break;
      default: break;
    }
    if (step > reset) return {&task, kind};
  }
  return {};
}

/// Tab 1's task after the one at which a player who follows the tasks takes the third reset.
const ChallengeConfigModel* TabOneAfterTheThirdReset() {
  const ChallengeConfigModel* reset = HoldOfTheThirdReset().task;
  bool isAfterTheReset = false;
  for (const auto& task : CsvReaderManager::Instance().TasksConfigList()) {
    if (task.posTab != 1) continue;
    if (isAfterTheReset) return &task;
    isAfterTheReset = &task == reset;
  }
  return nullptr;
}

// Two running tasks never send the player to one place: the hotel, the billboard and the toll station each have their
// tasks on one tab, and tab 3 returns to an attraction only once a block beyond it is bought, when tab 1 has moved on.
// Only the billboard's first levels come on tab 1, straight after the third reset, while tab 3 waits for the ninth
// block.
TEST_F(ShippedTables, TabsNeverAskForOnePlaceAtOnce) {
  using enum TaskType;
  const ChallengeConfigModel* afterTheReset = TabOneAfterTheThirdReset();
  const std::map<TaskType, std::string> places{{HotelLvUpCount, "hotel"},
                                               {ADLvUpCount, "billboard"},
                                               {XingXiaoCount, "billboard"},
                                               {EmployPeople, "toll"},
                                               {UpCashier, "toll"}};
  std::map<std::string, std::set<int>> tabsOf;
  int block = 1;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.guideMission == 1) continue;
    SCOPED_TRACE(task.ChallengeId);
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (places.contains(kind) && &task != afterTheReset) tabsOf[places.at(kind)].insert(task.posTab);
    if (task.posTab == 2) {
      EXPECT_EQ(task.TargetBuildId, 0);
    }
    if (task.posTab != 3) continue;
    if (kind == BuyPlot) block = task.ChallengeCityId;
    // The last attraction of the block before the one bought is where tab 1 stands at the least.
    if (task.TargetBuildId != 0) {
      ASSERT_GT(block, 1) << "tab 3 comes to an attraction before the second block";
      EXPECT_LT(task.TargetBuildId, Tables().CityConfigDic().at(block - 1).CanBuildIdList.back());
    }
  }
  for (const auto& [place, tabs] : tabsOf) EXPECT_EQ(tabs.size(), 1U) << place;
}

// Tab 1 leads the newest attraction to level 95 at most before it asks for the next one. Otherwise a player who buys
// the next sign while tab 1 still climbs the one before leaves the new attraction at level 1 for hours. Once the next
// one stands and tab 1 has taken it to level 25, tab 1 may take the one just before it past level 100: the science
// museum's stages at 100 and 125, while a player saves for the last block. The rest of the climb past level 100 is for
// tab 3, once a block beyond is bought, and for tab 1 once the last attraction stands.
TEST_F(ShippedTables, TabOneMovesOnToTheNextAttractionBeforeTheClimbPastLevel100) {
  bool isLastBuilt = false;
  int newest = IdOf(BuildingType::Restaurant);
  int newestLevel = 1;  // The highest that tab 1 has asked of it.
  for (const auto& task : Tables().TasksConfigList()) {
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (task.posTab == 1 && kind == TaskType::CreatBuilding) {
      newest = task.TargetBuildId;
      newestLevel = 1;
      isLastBuilt = newest == IdOf(BuildingType::BeachResort);
    }
    if (isLastBuilt || task.posTab != 1 || kind != TaskType::BuildingUpLv) continue;
    if (task.TargetBuildId == newest) newestLevel = std::max(newestLevel, task.ChallengeTarget);
    if (task.TargetBuildId == newest - 1 && newestLevel >= 25) continue;
    SCOPED_TRACE(task.ChallengeId);
    EXPECT_LT(task.ChallengeTarget, 100);
  }
}

// While a player saves for the last block, the science museum earns half or more of the city's income. Its stages at
// levels 100 and 125 double and then triple what a visitor pays there, and pay for themselves in less than half the
// time that the stock exchange's levels 50 to 75 take, which tab 1 asks then; so tab 1 asks for them before the last
// attraction.
TEST_F(ShippedTables, TabOneTakesTheScienceMuseumToLevel125BeforeTheLastAttraction) {
  int museum = 1;  // The highest level that tab 1 asks of it before the last attraction.
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 1) continue;
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (kind == TaskType::CreatBuilding && task.TargetBuildId == IdOf(BuildingType::BeachResort)) break;
    if (kind == TaskType::BuildingUpLv && task.TargetBuildId == IdOf(BuildingType::ScienceMuseum)) {
      museum = std::max(museum, task.ChallengeTarget);
    }
  }
  EXPECT_GE(museum, 125);
}

// A task that asks no more of its place than an earlier one did comes complete and pays for nothing; only the lanes,
// which a reset takes back to one, are asked for again, the billboard straight after the third reset, and on tab 3,
// from the first reset's block on, an older attraction's queue straight after its seats, which brings back a queue
// that a reset took away meanwhile. Counters start afresh with each task, and ask for no fewer.
TEST_F(ShippedTables, EachTaskAsksMoreOfItsPlaceThanTheOneBefore) {
  using enum TaskType;
  const ChallengeConfigModel* afterTheReset = TabOneAfterTheThirdReset();
  std::map<std::pair<TaskType, int>, int> askedOf;
  const ChallengeConfigModel* lastOfTabThree = nullptr;
  bool isPastTheFirstReset = false;
  for (const auto& task : Tables().TasksConfigList()) {
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    const ChallengeConfigModel* before = nullptr;
    if (task.posTab == 3) {
      before = std::exchange(lastOfTabThree, &task);
      if (kind == BuyPlot && task.ChallengeCityId == kBlocksOfTheResets.front()) isPastTheFirstReset = true;
    }
    if (kind == CreatBuilding || kind == BuyPlot || kind == EmployPeople || &task == afterTheReset) continue;
    SCOPED_TRACE(task.ChallengeId);
    int& asked = askedOf[{kind, task.TargetBuildId}];
    const bool refillsTheQueue = isPastTheFirstReset && kind == UpBuildingWaitingCount && before != nullptr &&
                                 static_cast<TaskType>(before->ChallengeType) == BuildingSeatAdd &&
                                 before->TargetBuildId == task.TargetBuildId;
    if (refillsTheQueue) {
      EXPECT_EQ(task.ChallengeTarget, asked);
    } else if (IsCounter(kind)) {
      EXPECT_GE(task.ChallengeTarget, asked);
    } else {
      EXPECT_GT(task.ChallengeTarget, asked);
    }
    asked = task.ChallengeTarget;
  }
}

// A reset never leaves the player poorer at the start than the reset before did, and each costs more than the last.
TEST_F(ShippedTables, EachResetCostsMoreAndStartsWithNoLessCash) {
  const auto& levels = AutoTables().ResetConfigCSVAutoModelDic();
  ASSERT_GT(levels.size(), 2U);
  for (int level = 2; level <= std::ssize(levels); ++level) {
    SCOPED_TRACE(level);
    const auto& [before, now] = std::tie(levels.at(level - 1), levels.at(level));
    EXPECT_GT(now.reset_multi, before.reset_multi);
    EXPECT_GE(now.reset_money.CurrentDoubleNumber(), before.reset_money.CurrentDoubleNumber());
    if (level < std::ssize(levels)) {
      EXPECT_GT(now.reset_cost_num.CurrentDoubleNumber(), before.reset_cost_num.CurrentDoubleNumber());
    }
  }
}

/// What the blocks and the signs of the attractions cost, from the first block to the one that offers this attraction.
double PriceOfTheCityUpTo(BuildingType last) {
  auto& tables = CsvReaderManager::Instance();
  const auto offers = [&](int block) {
    return std::ranges::count(tables.CityConfigDic().at(block).CanBuildIdList, IdOf(last)) > 0;
  };
  double price = 0;
  for (int block = 2; !offers(block - 1); ++block) {
    price += tables.CityConfigDic().at(block).CityUnlockCost.CurrentDoubleNumber();
  }
  for (int id = IdOf(BuildingType::Restaurant); id <= IdOf(last); ++id) {
    price += tables.BuildingConfigDic().at(static_cast<BuildingType>(id)).UnlocBuildingCost.CurrentDoubleNumber();
  }
  return price;
}

// A reset takes the city back to its first block. The starting cash of the first three buys back the blocks and signs
// of what stood when a player who follows the tasks is offered that reset. Otherwise the reset leaves them with
// attractions at level 1 that no task asks to raise again, and a city that earns tens of thousands of times less.
TEST_F(ShippedTables, TheFirstThreeResetsStartWithCashThatBuysBackTheCityBeforeThem) {
  using enum BuildingType;
  const auto& levels = AutoTables().ResetConfigCSVAutoModelDic();
  for (const auto& [level, last] : {std::pair{2, CinemaMall}, {3, JewelryStore}, {4, ScienceMuseum}}) {
    SCOPED_TRACE(level);
    EXPECT_GE(levels.at(level).reset_money.CurrentDoubleNumber(), PriceOfTheCityUpTo(last));
  }
}

// A player who follows the tasks is offered the third reset while tab 1 stands at the science museum. The reset takes
// the museum's queue back to its first row, and its levels to 1. A level task climbs again from level 1 on what the
// city earns there, but a queue task waits for its whole price, so the starting cash must buy back the city and the
// queue that tab 1 asks of the museum. Otherwise the tasks leave every attraction at level 1 for hours. The seats that
// tab 1 asks first after the reset are bought a step at a time, the last of them from what the city earns.
TEST_F(ShippedTables, TheThirdResetStartsWithCashForTheScienceMuseumsQueueToo) {
  using enum BuildingType;
  double price = PriceOfTheCityUpTo(ScienceMuseum);
  int queue = 0;  // The longest that tab 1 asks for before it moves on to the stock exchange.
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 1) continue;
    if (task.TargetBuildId == IdOf(StockExchange)) break;
    if (task.TargetBuildId == IdOf(ScienceMuseum) &&
        static_cast<TaskType>(task.ChallengeType) == TaskType::UpBuildingWaitingCount) {
      queue = std::max(queue, task.ChallengeTarget);
    }
  }
  const auto& rows = Tables().BuildingQueueConfigDic().at(ScienceMuseum);
  ASSERT_GT(queue, rows.front().QueueNum);
  for (const auto& row : rows) {
    if (row.QueueNum < queue) price += row.QueueUpgradeCost.CurrentDoubleNumber();
  }
  EXPECT_GE(AutoTables().ResetConfigCSVAutoModelDic().at(4).reset_money.CurrentDoubleNumber(), price);
}

// The third reset comes while tab 1 holds a player who follows the tasks at the science museum, and takes the museum
// back to its first seats and queue places. Such a player buys them again only once a task names them, so a task for
// the museum's visitors that comes first is served two at a time: a thousand of them held such a player for two hours
// and forty minutes. The estimate leaves out the toys and speed-ups that shorten it.
TEST_F(ShippedTables, TabOneAsksForTheScienceMuseumsVisitorsOnlyOnceItsSeatsAreBack) {
  constexpr double kLongestWaitInMinutes = 120;
  const int museum = IdOf(BuildingType::ScienceMuseum);
  const auto& building = Tables().BuildingConfigDic().at(BuildingType::ScienceMuseum);
  const ChallengeConfigModel* reset = HoldOfTheThirdReset().task;
  ASSERT_NE(reset, nullptr);
  // Tab 1's tasks at the museum from the one of the reset on, until tab 1 moves on to a later attraction.
  std::vector<const ChallengeConfigModel*> tasks;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 1 || task.TargetBuildId < museum) continue;
    if (task.TargetBuildId > museum) break;
    if (&task == reset || !tasks.empty()) tasks.push_back(&task);
  }
  int seats = building.SeatsNumList.front();
  int queue = Tables().BuildingQueueConfigDic().at(BuildingType::ScienceMuseum).front().QueueNum;
  int visitorTasks = 0;
  for (const auto* task : tasks) {
    SCOPED_TRACE(task->ChallengeId);
    switch (static_cast<TaskType>(task->ChallengeType)) {
      case TaskType::BuildingSeatAdd: seats = std::max(seats, task->ChallengeTarget); break;
      case TaskType::UpBuildingWaitingCount: queue = std::max(queue, task->ChallengeTarget); break;
      case TaskType::BuildingPeopleCount: {
        ++visitorTasks;
        const double minutes = task->ChallengeTarget * building.BaseCd / (60.0 * std::min(seats, queue));
        EXPECT_LE(minutes, kLongestWaitInMinutes) << "at " << std::min(seats, queue) << " seats";
        break;
      }
      default: break;
    }
  }
  EXPECT_GT(visitorTasks, 0);
}

// The third reset takes the billboard back to its first level, where it brings less than half the cars, and tab 3
// asks for it again only after the ninth block, an hour or so later: its levels up to 42 cost about the whole starting
// cash, for a tenth of a car a minute each from level 15 on. Its first levels cost next to nothing, so tab 1 asks for
// them straight after the task at which a player who follows the tasks takes that reset, and most of the cars come
// back within minutes. Each level of tab 3's last billboard task before the ninth block costs less than the reset, so
// such a player finishes that task first, and the two never run at once.
TEST_F(ShippedTables, TabOneBringsTheBillboardBackStraightAfterTheThirdReset) {
  const ChallengeConfigModel* after = TabOneAfterTheThirdReset();
  ASSERT_NE(after, nullptr);
  ASSERT_EQ(after->ChallengeType, static_cast<int>(TaskType::ADLvUpCount)) << "task " << after->ChallengeId;
  const ChallengeConfigModel* before = nullptr;  // Tab 3's last billboard task before the ninth block.
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 3) continue;
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (kind == TaskType::BuyPlot && task.ChallengeCityId == kBlocksOfTheResets.back()) break;
    if (kind == TaskType::ADLvUpCount) before = &task;
  }
  ASSERT_NE(before, nullptr);
  const auto& billboard = Tables().BillboardConfigDic();
  const int level = before->ChallengeTarget;
  EXPECT_GE(billboard.at(after->ChallengeTarget).CarGet, 0.85 * billboard.at(level).CarGet) << "level " << level;
  const auto& resets = AutoTables().ResetConfigCSVAutoModelDic();
  EXPECT_LT(PriceOfLevels(*after, 1, after->ChallengeTarget).value(),
            resets.at(4).reset_money.CurrentDoubleNumber() / 1000);
  // Its last level is its dearest.
  EXPECT_LT(PriceOfLevels(*before, level - 1, level).value(), resets.at(3).reset_cost_num.CurrentDoubleNumber())
      << "task " << before->ChallengeId;
}

// A player who follows the tasks takes the third reset where tab 1 holds them at the science museum. At a level, that
// came only after hours of climbing, and the same task then climbed the museum again on its first two seats, while tab
// 3 waited three hours for the ninth block. At a seat that costs more than the reset, the reset comes within a quarter
// of an hour and the task buys the seats back first; tab 1 then asks for the queue that holds them before it climbs.
TEST_F(ShippedTables, TabOneHoldsAFollowerForTheThirdResetAtTheScienceMuseumsSeats) {
  const int museum = IdOf(BuildingType::ScienceMuseum);
  const HoldForTheReset hold = HoldOfTheThirdReset();
  const ChallengeConfigModel* reset = hold.task;
  ASSERT_NE(reset, nullptr);
  ASSERT_EQ(static_cast<int>(hold.step), static_cast<int>(TaskType::BuildingSeatAdd))
      << "the reset at task " << reset->ChallengeId;
  int queue = Tables().BuildingQueueConfigDic().at(BuildingType::ScienceMuseum).front().QueueNum;
  const ChallengeConfigModel* climb = nullptr;  // Tab 1's first level task after the reset.
  bool isAfterTheReset = false;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 1) continue;
    if (isAfterTheReset && static_cast<TaskType>(task.ChallengeType) == TaskType::BuildingUpLv) {
      climb = &task;
      break;
    }
    if (isAfterTheReset && task.TargetBuildId == museum &&
        static_cast<TaskType>(task.ChallengeType) == TaskType::UpBuildingWaitingCount) {
      queue = std::max(queue, task.ChallengeTarget);
    }
    isAfterTheReset |= &task == reset;
  }
  ASSERT_NE(climb, nullptr);
  EXPECT_GE(queue, reset->ChallengeTarget) << "before task " << climb->ChallengeId;
}

// A batch is taken from the queue, so seats beyond its length stay empty while the attraction claims them, and a player
// who follows the tasks buys only what they name. Tab 1 asks for seats and queue places a step at a time, so one seat
// may wait for the next queue place, but never two.
TEST_F(ShippedTables, TabOneNeverAsksForTwoSeatsMoreThanTheQueue) {
  std::map<int, int> queueOf;  // By attraction: the longest queue that tab 1 has asked for so far.
  int seatTasks = 0;
  for (const auto& task : Tables().TasksConfigList()) {
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (task.posTab != 1 || (kind != TaskType::UpBuildingWaitingCount && kind != TaskType::BuildingSeatAdd)) continue;
    const auto& queues = Tables().BuildingQueueConfigDic().at(static_cast<BuildingType>(task.TargetBuildId));
    int& queue = queueOf.try_emplace(task.TargetBuildId, queues.front().QueueNum).first->second;
    if (kind == TaskType::UpBuildingWaitingCount) {
      queue = std::max(queue, task.ChallengeTarget);
    } else {
      SCOPED_TRACE(task.ChallengeId);
      EXPECT_LE(task.ChallengeTarget, queue + 1);
      ++seatTasks;
    }
  }
  EXPECT_GT(seatTasks, 0);
}

// A reset takes every attraction back to its first seats and queue places. A batch is taken from the queue, so seats
// beyond its length stay empty while the attraction claims them, and the city earns a fraction of what the statistics
// and every reward priced by them say. Where tab 3 stands when a player takes a reset depends on how the player spent,
// so from the first reset's block on, tab 3 asks for an attraction's seats only straight after its queue, or after
// other seats of it that came so, and as on tab 1 one seat may wait for the next queue place, but never two. A reset
// that falls between a queue and the seats after it still leaves those seats beyond the queue that it took back, so
// the queue is asked for again after them (the next test).
TEST_F(ShippedTables, TabThreeAsksForSeatsOnlyStraightAfterTheQueueThatHoldsThem) {
  const ChallengeConfigModel* before = nullptr;
  std::optional<int> queue;  // What the queue task that heads the run of tasks at one attraction asks.
  bool isPastTheFirstReset = false;
  int seatTasks = 0;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 3) continue;
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (kind == TaskType::BuyPlot && task.ChallengeCityId == kBlocksOfTheResets.front()) isPastTheFirstReset = true;
    const bool isAtTheSamePlace = before != nullptr && before->TargetBuildId == task.TargetBuildId;
    if (kind == TaskType::UpBuildingWaitingCount) {
      queue = task.ChallengeTarget;
    } else if (kind != TaskType::BuildingSeatAdd || !isAtTheSamePlace) {
      queue.reset();
    }
    if (isPastTheFirstReset && kind == TaskType::BuildingSeatAdd) {
      SCOPED_TRACE(task.ChallengeId);
      EXPECT_TRUE(queue) << "seats that no queue task comes straight before";
      if (queue) {
        EXPECT_LE(task.ChallengeTarget, *queue + 1);
      }
      ++seatTasks;
    }
    before = &task;
  }
  EXPECT_GT(seatTasks, 0);
}

// A reset that a player takes while tab 3 asks for an attraction's seats takes its queue back to the first places, and
// the seats that the player then buys for the running task would stay empty until the next reset, since no later task
// climbs that queue. So from the first reset's block on, each run of seats on tab 3 ends with a queue task for the
// same attraction that holds them and asks no more than the queue that heads the run, so that it comes complete where
// no reset fell.
TEST_F(ShippedTables, TabThreeAsksForTheQueueAgainAfterTheSeats) {
  const ChallengeConfigModel* before = nullptr;
  std::optional<int> head;    // What the queue task that heads the run of tasks at one attraction asks.
  bool isAfterSeats = false;  // Whether the task before was seats, from the first reset's block on.
  bool isPastTheFirstReset = false;
  int runs = 0;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 3) continue;
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (kind == TaskType::BuyPlot && task.ChallengeCityId == kBlocksOfTheResets.front()) isPastTheFirstReset = true;
    const bool isAtTheSamePlace = before != nullptr && before->TargetBuildId == task.TargetBuildId;
    const bool refillsTheQueue = isAfterSeats && isAtTheSamePlace && kind == TaskType::UpBuildingWaitingCount;
    if (isAfterSeats && !(isAtTheSamePlace && kind == TaskType::BuildingSeatAdd)) {
      SCOPED_TRACE(before->ChallengeId);
      EXPECT_TRUE(refillsTheQueue) << "task " << task.ChallengeId << " follows the seats, not their queue";
      if (refillsTheQueue) {
        EXPECT_GE(task.ChallengeTarget + 1, before->ChallengeTarget);
        EXPECT_TRUE(head && task.ChallengeTarget <= *head) << "asks for more than the queue that heads the run";
      }
      ++runs;
    }
    if (kind == TaskType::UpBuildingWaitingCount && !refillsTheQueue) {
      head = task.ChallengeTarget;
    } else if (!isAtTheSamePlace) {
      head.reset();
    }
    isAfterSeats = isPastTheFirstReset && kind == TaskType::BuildingSeatAdd;
    before = &task;
  }
  EXPECT_FALSE(isAfterSeats) << "tab 3 ends with seats";
  EXPECT_GT(runs, 0);
}

// A reset takes the billboard back to its first level too, where it brings less than half the cars of level 40, and
// a player who follows the tasks raises it only when one asks. So tab 3 asks for the billboard again within a few
// tasks of each block that a reset comes with. Otherwise, after the ninth block, it climbs the older attractions for
// hours while too few cars come to fill them.
TEST_F(ShippedTables, TabThreeAsksForTheBillboardSoonAfterAReset) {
  constexpr int kMostTasksAfterTheBlock = 8;
  std::optional<std::pair<int, int>> waiting;  // The block that a reset comes with, and the tasks of tab 3 since.
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 3) continue;
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (waiting) ++waiting->second;
    if (kind == TaskType::ADLvUpCount && waiting) {
      EXPECT_LE(waiting->second, kMostTasksAfterTheBlock) << "after block " << waiting->first;
      waiting.reset();
    }
    if (kind == TaskType::BuyPlot && std::ranges::count(kBlocksOfTheResets, task.ChallengeCityId) > 0) {
      EXPECT_FALSE(waiting) << "no billboard task between block " << waiting->first << " and block "
                            << task.ChallengeCityId;
      waiting = {task.ChallengeCityId, 0};
    }
  }
  EXPECT_FALSE(waiting) << "no billboard task after block " << waiting->first;
}

// A player who follows the tasks buys whatever tab 1 names before the cash can grow, so what tab 1 asks of the newest
// attraction after its level 75, while the player saves for the next block, costs far less than that block: the game
// hall before the eighth and the stock exchange before the last. Their dear levels, and seats and queue places but
// for the stock exchange's eighth seat, come later.
// The science museum's level 85 stays before the ninth block, since the third reset comes while the player saves for
// it, and a level task leads the rebuilt city back.
TEST_F(ShippedTables, TabOneAsksLittleWhileThePlayerSavesForTheNextBlock) {
  using enum BuildingType;
  for (const auto& [newest, block] : {std::pair{GameExperienceHall, 8}, {StockExchange, 10}}) {
    SCOPED_TRACE(block);
    const auto& building = Tables().BuildingConfigDic().at(newest);
    const auto& queues = Tables().BuildingQueueConfigDic().at(newest);
    int level = 1;
    int seatLevel = 0;
    int queueRow = 0;
    double asked = 0;  // From level 75 on.
    for (const auto& task : Tables().TasksConfigList()) {
      if (task.posTab != 1) continue;
      if (task.TargetBuildId == IdOf(newest) + 1) break;
      if (task.TargetBuildId != IdOf(newest)) continue;
      const bool isSaving = level >= 75;
      double price = 0;
      switch (static_cast<TaskType>(task.ChallengeType)) {
        case TaskType::BuildingUpLv:
          // Only the levels above 75: a task may climb across it.
          asked += PriceOfLevels(task, std::max(level, 75), std::max(task.ChallengeTarget, 75)).value();
          level = std::max(level, task.ChallengeTarget);
          break;
        case TaskType::BuildingSeatAdd:
          for (; building.SeatsNumList.at(seatLevel) < task.ChallengeTarget; ++seatLevel) {
            price += building.SeatsUpgradeCostList.at(seatLevel).CurrentDoubleNumber();
          }
          break;
        case TaskType::UpBuildingWaitingCount:
          for (; queues.at(queueRow).QueueNum < task.ChallengeTarget; ++queueRow) {
            price += queues.at(queueRow).QueueUpgradeCost.CurrentDoubleNumber();
          }
          break;
        default: break;
      }
      if (isSaving) asked += price;
    }
    ASSERT_GE(level, 75);
    EXPECT_LT(asked, Tables().CityConfigDic().at(block).CityUnlockCost.CurrentDoubleNumber() / 4);
  }
}

// After the eighth block a player who follows the tasks saves for the science museum's sign, but buys whatever tab 3
// names before the cash can grow. So no climb of an older attraction that tab 3 asks there costs more than three of
// those signs. The car showroom's levels 200 to 275 cost fifteen, and such a player built the museum four hours after
// its block instead of an hour and three quarters.
TEST_F(ShippedTables, TabThreeLetsAFollowerSaveForTheScienceMuseum) {
  constexpr double kMostSignsForAClimb = 3;
  const double sign =
      Tables().BuildingConfigDic().at(BuildingType::ScienceMuseum).UnlocBuildingCost.CurrentDoubleNumber();
  std::map<int, int> levelOf;  // By attraction: the highest level that tab 3 has asked for so far.
  int block = 1;
  int climbs = 0;
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 3) continue;
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (kind == TaskType::BuyPlot) block = task.ChallengeCityId;
    if (block > 8) break;
    if (kind != TaskType::BuildingUpLv) continue;
    int& level = levelOf.try_emplace(task.TargetBuildId, 1).first->second;
    if (block == 8) {
      ++climbs;
      EXPECT_LE(PriceOfLevels(task, level, task.ChallengeTarget).value(), kMostSignsForAClimb * sign)
          << "task " << task.ChallengeId;
    }
    level = std::max(level, task.ChallengeTarget);
  }
  EXPECT_GT(climbs, 0);
}

// A player who follows the tasks buys whatever they name before the cash can grow. After the ninth block, tab 3 would
// climb the older attractions through levels that each cost a good part of the last block, for a few percent more
// income, and such a player would never save for it. So tab 3 first asks for visitors at an older attraction whose
// seats the third reset took back to the first, and that no task has asked for since the ninth block. There they take
// a follower hours, whatever the traffic; a player who keeps every attraction's seats serves them in minutes.
TEST_F(ShippedTables, TabThreeAsksForVisitorsWhileAFollowerSavesForTheLastBlock) {
  const double lastBlock = Tables().CityConfigDic().at(10).CityUnlockCost.CurrentDoubleNumber();
  std::map<int, int> levelOf;  // By attraction: the highest level that tab 3 has asked for so far.
  std::map<int, int> seatsOf;  // By attraction: the most seats that tab 3 has asked for since the ninth block.
  bool isPastTheNinthBlock = false;
  bool isAtADearClimb = false;
  double followersMinutes = 0;  // At most, for the visitors asked before the first dear climb.
  for (const auto& task : Tables().TasksConfigList()) {
    if (task.posTab != 3) continue;
    SCOPED_TRACE(task.ChallengeId);
    const auto kind = static_cast<TaskType>(task.ChallengeType);
    if (kind == TaskType::BuyPlot && task.ChallengeCityId == 9) isPastTheNinthBlock = true;
    if (!isPastTheNinthBlock) continue;
    if (kind == TaskType::BuildingUpLv) {
      int& level = levelOf.try_emplace(task.TargetBuildId, 1).first->second;
      isAtADearClimb = PriceOfLevels(task, level, task.ChallengeTarget).value() > lastBlock / 4;
      if (isAtADearClimb) break;
      level = task.ChallengeTarget;
    }
    int& seats = seatsOf.try_emplace(task.TargetBuildId, 0).first->second;
    if (kind == TaskType::BuildingSeatAdd) seats = task.ChallengeTarget;
    if (kind == TaskType::BuildingPeopleCount) {
      const auto& building = Tables().BuildingConfigDic().at(static_cast<BuildingType>(task.TargetBuildId));
      const int served = seats > 0 ? seats : building.SeatsNumList.front();
      followersMinutes += task.ChallengeTarget * building.BaseCd / (60.0 * served);
    }
  }
  EXPECT_TRUE(isAtADearClimb) << "tab 3 ends before it climbs past a quarter of the last block";
  // The soak's newcomer needs more than two hours then to save for the last block and the beach resort's sign.
  EXPECT_GE(followersMinutes, 150);
}

TEST_F(ShippedTables, RewardsAndPacksNameThingsThatExist) {
  ExpectRewardRows(AutoTables().DailycheckConfigCSVAutoModelList(), 7);
  ExpectRewardRows(AutoTables().EggfrenzyConfigCSVAutoModelList(), 10);
  ExpectRewardRows(AutoTables().VippublicizeConfigCSVAutoModelList(), 6);
  ExpectRewardRows(AutoTables().RouletteConfigCSVAutoModelList(), 6);
  EXPECT_TRUE(IsNumberedFrom(0, AutoTables().EggfrenzyConfigCSVAutoModelDic()));
  float chances = 0;
  for (const auto& slot : AutoTables().RouletteConfigCSVAutoModelList()) chances += slot.prob;
  EXPECT_EQ(chances, 100);

  const auto& once = Tables().OnePackageConfigModel();
  EXPECT_TRUE(Tables().CashBoxConfigModelDic().contains(once.CashBoxId));
  EXPECT_EQ(once.ToyIdList.size(), once.ToyChipNumList.size());
  for (const int toy : once.ToyIdList) EXPECT_TRUE(Tables().ToyConfigDic().contains(toy));
  EXPECT_TRUE(Tables().ChestPackageConfigModelDic().contains("5001"));
  EXPECT_TRUE(Tables().ToyConfigDic().contains(Tables().ChestPackageConfigModelDic().at("5002").ExtraToyId));
  EXPECT_EQ(Tables().LimitGifPackList().size(), 3U);
  for (const auto& pack : Tables().LimitGifPackList()) {
    EXPECT_TRUE(Tables().ChestConfigModelDic().contains(pack.chest_id_num.at(0)));
    EXPECT_TRUE(Tables().CashBoxConfigModelDic().contains(pack.cash_id_num.at(0)));
  }
  EXPECT_EQ(Tables().ShopConfigModelDic().size(), Tables().ShopConfigModelList().size());
  EXPECT_FALSE(Tables().LegendPackageConfigModelList().empty());
}

/// Reads every table through the registries, as the game would.
void ReadEveryTable() {
  auto& tables = CsvReaderManager::Instance();
  tables.BaseConfig(), tables.BigNumberConfigDic(), tables.CityConfigDic(), tables.HotelConfigDic();
  tables.BuildingConfigDic(), tables.BuildingQueueConfigDic(), tables.BuildingChangeConfigDic();
  tables.MarketingConfigModelDic(), tables.BillboardConfigDic(), tables.PlaneRewardConfigDic();
  tables.CarConfigModelDic(), tables.VmConfigDic(), tables.ToyConfigDic(), tables.TasksConfigList();
  tables.ChestConfigModelDic(), tables.ShopConfigModelList(), tables.CashBoxConfigModelDic();
  tables.OnePackageConfigModel(), tables.PackageConfigDic(), tables.LegendPackageConfigModelList();
  tables.ChestPackageConfigModelDic(), tables.LimitGifPackList();
  auto& named = AutoCsvReaderManager::Instance();
  named.DailycheckConfigCSVAutoModelList(), named.EggfrenzyConfigCSVAutoModelList();
  named.ItemConfigCSVAutoModelList(), named.ResetConfigCSVAutoModelList(), named.RouletteConfigCSVAutoModelList();
  named.VippublicizeConfigCSVAutoModelList();
}

// A column that a table lacks reads as nothing, in silence. Readers keep the columns and constants that nothing reads,
// and the tables may leave those out: names, icons and descriptions that nothing shows, and the unused constants.
TEST_F(ShippedTables, EveryColumnThatAReaderReadsIsThereAndNothingElse) {
  const std::set<std::string> kUnread{
      "building_config building_small_icon", "building_config building_icon_desc",
      "building_config building_icon_red_desc", "building_config building_character_icon_resource",
      "stages change_desc", "city_config city_name", "city_config city_unlock_desc", "city_config city_cost_type",
      "city_config city_resource", "city_config city_icon_resource", "city_config city_billboard_resource",
      "city_config reset_cash_num", "city_config reset_cash_unit", "chest_config daily_limited_num",
      "challenge_config reset_clear", "shop_config goods_desc", "base_config meaning",
      // The constants of base_config, by their `config_name`.
      "base_config hotel_reset_multi", "base_config max_restroom_queue", "base_config vip_ship_display_duration",
      "base_config vip_activity_reward_watch_num", "base_config vip_activity_reward_reset_time",
      "base_config user_start_money", "base_config offline_reward_time", "base_config legendary_pack_time",
      "base_config legendary_pack_period", "base_config rate_reward_config"};
  /// The building's queue and stage tables are read alike.
  const auto kind = [](const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with("_stages")) return std::string("stages");
    return name.ends_with("_queue") ? std::string("queue") : name;
  };
  const auto unread = [&](const std::string& path, const std::string& column) {
    return kUnread.contains(kind(path) + " " + column) ||
           (kind(path) == "base_config" && column.starts_with("build_new_restroom"));
  };

  ReadEveryTable();
  std::set<std::string> missing;
  std::set<std::string> extra;
  const auto compare = [&](const std::string& path, const auto& asked, const auto& shipped) {
    for (const auto& column : asked) {
      if (!std::ranges::count(shipped, column) && !unread(path, std::string(column)))
        missing.insert(path + " " + column);
    }
    for (const auto& column : shipped) {
      if (!asked.contains(column) && !unread(path, column)) extra.insert(path + " " + column);
    }
  };
  for (const std::string& file : host.resources.List("CSV", ".csv")) {
    if (file.starts_with("CSV/Localization")) continue;
    const std::string path = file.substr(0, file.rfind('.'));
    const CSVTable table = CSVLoader::LoadCSV(path, host.resources.Read(file).value());
    const auto found = ColumnsRead::ByTable().find(path);
    EXPECT_NE(found, ColumnsRead::ByTable().end()) << path << " is read by nothing";
    if (found != ColumnsRead::ByTable().end()) compare(path, found->second, table.Headers());
    if (path != "CSV/base_config") continue;

    const auto keys = BaseConfigReader::Keys();
    std::vector<std::string> names;
    for (const auto& record : table.Records()) names.emplace_back(record.GetField("config_name").value_or(""));
    compare(path, std::set<std::string, std::less<>>(keys.begin(), keys.end()), names);
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << "read, but not in the table";
  EXPECT_THAT(extra, testing::IsEmpty()) << "in the table, but read by nothing";
}

/// Every "#"-separated piece in these columns, across all shipped tables.
std::set<std::string> NamesInColumns(const Resources& resources, std::initializer_list<std::string_view> columns) {
  std::set<std::string> names;
  for (const std::string& path : resources.List("CSV", ".csv")) {
    if (path.starts_with("CSV/Localization")) continue;
    const CSVTable table = CSVLoader::LoadCSV(path, resources.Read(path).value());
    for (const auto& record : table.Records()) {
      for (const auto column : columns) {
        for (const auto name : SplitCells(record.GetField(column).value_or(""), '#')) names.emplace(name);
      }
    }
  }
  names.erase("");
  return names;
}

TEST_F(ShippedTables, EveryKeyThatTheyNameHasItsText) {
  const std::string texts = Tables().LocalizationDynamicBtyes();
  const auto keys = NamesInColumns(host.resources, {"building_name",        "upgrade_title",
                                                    "upgrade_desc",         "increase_seats_title",
                                                    "increase_seats_desc1", "increase_seats_desc2",
                                                    "increase_queue_title", "increase_queue_desc",
                                                    "change_item",          "ad_name",
                                                    "toy_buff_name",        "toy_buff_desc",
                                                    "toy_rarity_desc",      "challenge_name",
                                                    "challenge_desc",       "chest_name",
                                                    "chance_text_show",     "least_card_text_1",
                                                    "least_card_text_2",    "cash_name"});
  ASSERT_FALSE(keys.empty());
  for (const auto& key : keys) EXPECT_NE(texts.find("\n" + key + ","), std::string::npos) << key;
}

}  // namespace

}  // namespace seafront
