// The part of BuildingManager that works out prices and income. Nothing is cached: toys and buffs change at any time.

#include <algorithm>

#include "city/RevenueFactor.h"
#include "city/buildings/BuildingManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/utils/RandomUtils.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/toys/ToyEffectManager.h"
#include "features/vip/VIPPublicizeManager.h"
#include "screens/reset/ResetManager.h"

namespace seafront {
namespace {

constexpr int kMostShipVisitors = 30;

}  // namespace

// Needs an unlocked building: a locked one has no record to take the level from. The level sets
// the base, and the toys, the decoration stage, the tables, the VIP campaign and the reset bonus
// then multiply it.
BigNumber BuildingManager::GetBuildingPrice(BuildingType type, bool isNeedVipBuff) const {
  const BuildingConfigModel& config = GetBuildingConfig(type);
  const BuildingChangeConfigModel* stage = GetBuildingChangeConfig(type);
  if (stage == nullptr) Raise("building {} has no decoration stage", IdOf(type));
  auto& toys = InstanceManager::ToyEffectManager();
  BigNumber price = config.BasePrice;
  // BigNumber changes in place, so the increment is copied to leave the table row alone. Level 1
  // adds nothing; with a base of 100 and an increment of 10, level 5 gives 140 before the factors.
  price.Add(BigNumber(config.BasePriceAdd).Multiply(Record(type).Level - 1.0))
      .Multiply(GetToyEffect(type).IncreaseCostRate)
      .Multiply(toys.InterestEffectValue())
      .Multiply(toys.IncreaseCityProfitByLimitToy())
      .Multiply(stage->ChangeCoeficient)
      .Times(CsvReaderManager::Instance().BaseConfig().purchase_buff_multi);
  if (isNeedVipBuff) price.Times(InstanceManager::VIPPublicizeManager().CurrentIncomeRewardMulti());
  return price.Multiply(InstanceManager::ResetManager().CurrentBuffMult()).Multiply(kRevenueFactor);
}

double BuildingManager::GetBuildingCdTime(int buildingId, bool isNeedAdBuff) const {
  const auto type = static_cast<BuildingType>(buildingId);
  // Both toy rates multiply the time, so a rate below 1 shortens the cycle.
  const double seconds = GetBuildingConfig(type).BaseCd * GetToyEffect(type).MoreQuickRate *
                         InstanceManager::ToyEffectManager().ReduceBuildingCDByLimitToy();
  if (!isNeedAdBuff) return seconds;
  const auto& speedUp = InstanceManager::BuildingSpeedUpManager();
  // A multiplier of 2 turns a cycle of 12 seconds into 6.
  return speedUp.IsBuffState() ? seconds / speedUp.BuffMulti() : seconds;
}

double BuildingManager::GetCapacity(BuildingType type) const {
  // Six seats and a cycle of 12 seconds serve 30 visitors a minute.
  return GetSeatsNum(type) * 60.0 / GetBuildingCdTime(IdOf(type), true);
}

int BuildingManager::GetAllSeats() const {
  int seats = 0;
  for (const auto& [type, record] : unlockedBulidingDataDic) seats += GetSeatsNum(type);
  return seats;
}

BigNumber BuildingManager::GetRevenue(int buildingId) const {
  // A building without a service cycle has no batch, so it brings in nothing.
  if (!CheckRunTimeDadaIsValid(buildingId)) return {};
  const auto visitors = static_cast<double>(GetRuntimeData(buildingId).PeopleList.size());
  return GetBuildingPrice(static_cast<BuildingType>(buildingId), true).Multiply(visitors);
}

double BuildingManager::Earnings(BuildingType type, bool withVip, double duration, double cycleTime) const {
  // Parts of a cycle count too. A price of 10, 6 seats and a cycle of 12 seconds earn 300 in 60
  // seconds, and 25 in 5.
  return GetBuildingPrice(type, withVip).Times(GetSeatsNum(type)).Times(duration).Divide(BigNumber(cycleTime));
}

BigNumber BuildingManager::GetBuildingIncome(BuildingType type, double duration) const {
  // Takes the VIP and speed-up buffs as they stand now and applies them to the whole duration,
  // unlike GetCashBoxncome.
  return BigNumber(Earnings(type, true, duration, GetBuildingCdTime(IdOf(type), true)));
}

BigNumber BuildingManager::GetAllBuildingIncome(double duration) const {
  BigNumber total;
  for (const auto& [type, record] : unlockedBulidingDataDic) total.Add(GetBuildingIncome(type, duration));
  return total;
}

BigNumber BuildingManager::GetCashBoxncome(int duration) const {
  const auto vipLeft = static_cast<double>(InstanceManager::VIPPublicizeManager().CurrentLastTime());
  // Less than a second of the campaign counts as none. With 200 seconds left and a duration of
  // 600, 200 are paid at the VIP price and 400 at the plain one.
  const double vipTime = vipLeft >= 1 ? std::min<double>(vipLeft, duration) : 0;
  BigNumber total;
  for (const auto& [type, record] : unlockedBulidingDataDic) {
    const double cycleTime = GetBuildingCdTime(IdOf(type), false);
    total.Add(
        BigNumber(Earnings(type, true, vipTime, cycleTime)).Add(Earnings(type, false, duration - vipTime, cycleTime)));
  }
  return total;
}

int BuildingManager::GetCruisePeopleCount() {
  const std::vector<int>& range = CsvReaderManager::Instance().BaseConfig().vip_ship_vistor_num_list;
  // Each call draws anew and replaces the stored number; CruisePeopleCount reads it without
  // drawing.
  return cruisePeopleCount = RandomUtils::GetRandomNumber(range.at(0), range.at(1));
}

// The limit applies on reading, so a stored 40 is reported as 30.
int BuildingManager::CruisePeopleCount() const { return std::min(cruisePeopleCount, kMostShipVisitors); }

}  // namespace seafront
