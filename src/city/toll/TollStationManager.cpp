/*
 * Holds the toll lanes, their prices and what they earn. RealInit loads the tuning and the saved
 * lanes and makes sure there is at least one; building and upgrading then take cash, change the
 * list, save it and tell the rest of the game. Prices and income are worked out on request from
 * the list, the config and the current bonuses, so they are not stored. A lane's place in the list
 * is the position that callers pass in.
 */
#include "city/toll/TollStationManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "city/RevenueFactor.h"
#include "city/buildings/BuildingManager.h"
#include "city/traffic/CarManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/Debugger.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "screens/reset/ResetManager.h"

namespace seafront::inline TollStation {
namespace {

const BaseConfigModel& TollTuning() { return CsvReaderManager::Instance().BaseConfig(); }

double LaneDiscount() { return InstanceManager::ToyEffectManager().SecurityGuardCreateParkPayEffectValue(); }

}  // namespace

void TollStationManager::Init() {
  if (!std::exchange(isInit, true)) RealInit();
}

void TollStationManager::RealInit() {
  const BaseConfigModel& config = TollTuning();
  // The limits and tables are filled before the lanes are loaded, since the steps below check
  // against them and may build a lane.
  MaxClosLines = config.max_entrance_num;
  MaxWaitNumbersByClos = config.max_entrance_queue;
  unlockPrice = {BigNumber(), config.build_new_entrance1_cost, config.build_new_entrance2_cost,
                 config.build_new_entrance3_cost, config.build_new_entrance4_cost};
  upgradeRateList = {1, config.new_entrance1_multi, config.new_entrance2_multi, config.new_entrance3_multi,
                     config.new_entrance4_multi};
  tollStationPointList = CommonDataHandler::Instance().TollStationCols();
  // At least one lane is kept even if the config allows none. With a limit of 5, a save of 7 lanes
  // keeps the first 5.
  if (const int most = std::max(MaxClosLines, 1); std::ssize(tollStationPointList) > most) {
    Debugger::LogError(
        Format("The saved TollStationCols has {0} lanes, more than max_entrance_num allows; "
               "those after the first {1} are left out",
               tollStationPointList.size(), most));
    tollStationPointList.resize(most);
    Save();
  }
  if (tollStationPointList.empty()) {
    CrateNewPoint();
  } else if (GetCurMaxLvInAllToller() > config.max_entrance_level) {
    for (TollStationPointModel& lane : tollStationPointList) lane.Rate = std::min(lane.Rate, config.max_entrance_level);
    Save();
  }
}

void TollStationManager::CityReset() {
  // The empty list has to be saved first, because RealInit loads the lanes from the save and would
  // bring the old ones back. Finding none, it then builds the first lane anew.
  tollStationPointList.clear();
  Save();
  RealInit();
}

void TollStationManager::Save() const { CommonDataHandler::Instance().SetTollStationCols(tollStationPointList); }

int TollStationManager::GetCurMaxLvInAllToller() const {
  int highest = 0;
  for (const TollStationPointModel& lane : tollStationPointList) highest = std::max(highest, lane.Rate);
  return highest;
}

std::string TollStationManager::GetTicketAmount() const { return Format("{0}/{1}", BuiltPointNum(), MaxClosLines); }

void TollStationManager::CountWaitingCar(int position) {
  int& count = tollStationPointList.at(position).WaitingCount;
  // Adding 1.0 makes the sum a double, so it cannot overflow an int before Truncate brings it
  // back.
  count = Truncate(count + 1.0);
}

bool TollStationManager::IsEnableCreateNewPoint() const {
  return IsHaveNewPoint() && GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, PriceForBuildNewPoint());
}

// Positions 0 to 4 take their own entry times the discount. A higher position gets the last entry
// as it stands.
BigNumber TollStationManager::GetNewPointPriceById(int position) const {
  if (position >= std::ssize(unlockPrice)) return unlockPrice.at(unlockPrice.size() - 1);
  return BigNumber(unlockPrice.at(position)).Multiply(LaneDiscount());
}

// Takes the price without checking the cash or the limit; IsEnableCreateNewPoint is the test for
// that. The lane is saved before it is announced.
TollStationPointModel TollStationManager::CrateNewPoint() {
  GameDataManager::Instance().GoodsChange(ItemType::Cash, PriceForBuildNewPoint(), false);
  const TollStationPointModel lane = AppendLane(1);
  Save();
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::EmployPeople, 0, 0);
  AnnounceNewLane();
  return lane;
}

// Brings the station to its full number of lanes at top level, charging nothing. Each new lane is
// announced by itself, so that CarManager is told of every one.
void TollStationManager::CrateNewPointTest() {
  const int topLevel = TollTuning().max_entrance_level;
  for (TollStationPointModel& lane : tollStationPointList) lane.Rate = topLevel;
  while (IsHaveNewPoint()) {
    AppendLane(topLevel);
    AnnounceNewLane();
  }
}

// The index is the number of lanes before this one is added, so the first lane gets 0. It later
// picks the lane's rate for upgrade prices.
TollStationPointModel TollStationManager::AppendLane(int rate) {
  tollStationPointList.push_back(
      {.Rate = rate, .Index = BuiltPointNum(), .Efficiency = TollTuning().entrance_base_efficiency});
  return tollStationPointList.back();
}

// The queue position is added before the messages go out, so listeners find the cars' side already
// prepared.
void TollStationManager::AnnounceNewLane() {
  InstanceManager::CarManager().AddNewQueuePosition();
  MessageManager::Instance().SendMessage(MessageName::CreateTollStationPointAction);
  MessageManager::Instance().SendMessage(MessageName::TollStationDoingAcion);
}

// The price is base cost times lane rate times discount times coefficient to the power of level
// minus 1. With a base of 100, a lane rate of 2, a coefficient of 1.5 and no discount, level 3
// costs 100 * 2 * 2.25 = 450.
BigNumber TollStationManager::GetUpgradePrice(const TollStationPointModel& lane) const {
  const BaseConfigModel& config = TollTuning();
  // A lane beyond the table is priced like the last one in it.
  const double laneRate = upgradeRateList.at(std::min<size_t>(lane.Index, upgradeRateList.size() - 1));
  // At level 1 the power is 0, so growth is 1 and the first upgrade has no surcharge. The power is
  // taken in float; using double would shift the prices slightly.
  const float growth =
      std::pow(static_cast<float>(config.entrance_upgrade_cost_coefficient), static_cast<float>(lane.Rate) - 1);
  return BigNumber(config.entrance_base_upgrade_cost).Multiply(laneRate).Multiply(LaneDiscount() * growth);
}

bool TollStationManager::IsMaxLevelForPoint(int position) const {
  return GetTollStationPointModel(position).Rate >= TollTuning().max_entrance_level;
}

bool TollStationManager::IsEnableUpgradeForPoint(int position) const {
  // The order matters: the position is checked first, since the later tests index the list with
  // it.
  return position >= 0 && PointHaveBuild(position) && !IsMaxLevelForPoint(position) &&
         GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, GetUpgradePrice(tollStationPointList[position]));
}

bool TollStationManager::HavePointCanUpgrade() const {
  for (int position = 0; position < BuiltPointNum(); ++position) {
    if (IsEnableUpgradeForPoint(position)) return true;
  }
  return false;
}

void TollStationManager::UpgradeForPoint(int position) {
  if (!IsEnableUpgradeForPoint(position)) return;
  // Charged before the level goes up, because the price depends on the level. The other way round,
  // the player would pay for the upgrade after this one.
  GameDataManager::Instance().GoodsChange(ItemType::Cash, GetUpgradePrice(tollStationPointList[position]), false);
  const int rate = ++tollStationPointList.at(position).Rate;
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::UpCashier, 0, 0);
  const BaseConfigModel& config = TollTuning();
  // Worked out from the base each time rather than added to the old value. With a base of 2 and
  // 0.5 per level, level 4 gives 2 + 0.5 * 3 = 3.5.
  tollStationPointList.at(position).Efficiency =
      config.entrance_base_efficiency + config.entrance_upgrade_efficiency_num * (rate - 1);
  Save();
  MessageManager::Instance().SendMessage(MessageName::TollStationDoingAcion);
}

// What one payment brings in: the shares of all unlocked buildings are added up, then multiplied
// by each bonus. Shares of 3 and 5 with an interest effect of 1.5 and a purchase factor of 2 make
// 24, before the reset bonus and kRevenueFactor. With nothing unlocked it is 0.
BigNumber TollStationManager::GetTicketPirce() const {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  double shares = 0;
  for (const auto& [type, record] : buildings.UnlockedBulidingDataDic()) {
    shares += buildings.GetBuildingConfig(type).BuildingEntrenceNum;
  }
  return BigNumber(shares * InstanceManager::ToyEffectManager().InterestEffectValue() *
                   TollTuning().purchase_buff_multi)
      .Multiply(InstanceManager::ResetManager().CurrentBuffMult())
      .Multiply(kRevenueFactor);
}

// Adds up the lanes and applies the guard bonus once to the total: lanes of 2 and 3.5 with a bonus
// of 2 make 11.
double TollStationManager::GetVisitors() const {
  double cars = 0;
  for (const TollStationPointModel& lane : tollStationPointList) cars += lane.Efficiency;
  return cars * InstanceManager::ToyEffectManager().MoreQuickSecurityGuardEffectValue();
}

// The cash is added on every call, while the message is just for show; the station on the map may
// skip its effect.
void TollStationManager::ReceiveReward() const {
  GameDataManager::Instance().GoodsChange(ItemType::Cash, GetTicketPirce(), true);
  MessageManager::Instance().SendMessage(MessageName::TollStationRewardAnimation);
}

}  // namespace seafront::inline TollStation
