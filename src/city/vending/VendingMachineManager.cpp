/*
 * Keeps, for each machine in the config, whether it is full and since when it has been waiting,
 * and pays out its reward. Start fills the table, and the component then compares SecondsWaited
 * with GetRefreshTime to decide when a machine is full. Until the tutorial is over, machines count
 * as full without a look at the table.
 */
#include "city/vending/VendingMachineManager.h"

#include <utility>

#include "city/buildings/BuildingManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/time/GameTimeManager.h"
#include "core/time/TimeUtils.h"
#include "core/utils/RandomUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Numeric.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {
namespace {

bool IsTutorialOver() { return InstanceManager::GuideManager().IsGuideComplete(); }

const VmConfigModel& MachineRow(int vmId) { return CsvReaderManager::Instance().VmConfigDic().at(vmId); }

VendingMachineModel EmptyMachine() { return {.LastRefreshTime = GameTimeManager::Instance().CurrentUtcSeconds()}; }

}  // namespace

void VendingMachineManager::Start() {
  // A second call would empty the machines and restart their waits.
  if (std::exchange(isStart, true)) return;
  for (const auto& [id, row] : CsvReaderManager::Instance().VmConfigDic()) vmDataDic[id] = EmptyMachine();
}

bool VendingMachineManager::HaveReward(int vmId) const { return !IsTutorialOver() || vmDataDic.at(vmId).HaveReward; }

std::int64_t VendingMachineManager::SecondsWaited(int vmId) {
  return TimeUtils::Waited(vmDataDic.at(vmId).LastRefreshTime, GameTimeManager::Instance().CurrentUtcSeconds());
}

double VendingMachineManager::GetRefreshTime(int vmId) const {
  return IsTutorialOver() ? MachineRow(vmId).RefreshCd : 0;
}

BigNumber VendingMachineManager::GetVmReward(int vmId) {
  // A RewardTime of 30#60 draws a number of seconds between 30 and 60, and the reward is the
  // income of all buildings for that time, multiplied by the toy effect.
  const auto range = Tokens(MachineRow(vmId).RewardTime, "#");
  const int seconds = RandomUtils::GetRandomNumber(ParseNumber<int>(range.at(0)), ParseNumber<int>(range.at(1)));
  const BigNumber amount = InstanceManager::BuildingManager().GetAllBuildingIncome(seconds).Multiply(
      InstanceManager::ToyEffectManager().HanbEffectValue());
  GameDataManager::Instance().GoodsChange(ItemType::Cash, amount, true);
  // During the tutorial the table may have no entry yet, and at would raise.
  if (IsTutorialOver()) vmDataDic.at(vmId) = EmptyMachine();
  return amount;
}

void VendingMachineManager::Clear() {
  // Goes through the table's own ids, so before Start this does nothing.
  for (const auto& [id, machine] : vmDataDic) vmDataDic.at(id) = EmptyMachine();
}

}  // namespace seafront
