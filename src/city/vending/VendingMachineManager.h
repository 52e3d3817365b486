#pragma once

#include <array>
#include <cstdint>

#include "config/table/KeyedRows.h"
#include "core/numbers/BigNumber.h"
#include "platform/base/Math.h"

namespace seafront {

/// One vending machine in this run.
struct VendingMachineModel {
  std::int64_t LastRefreshTime = 0;  ///< UTC seconds of the start or of the last collection.
  bool HaveReward = false;
};

/// The vending machines, which fill up with time and pay when tapped. During the tutorial all of them count as full.
/// Nothing is saved.
class VendingMachineManager {
 public:
  /// Where the camera goes to show machines 1 to 4.
  static constexpr std::array<Vec2, 4> VendingMachinePosition{{{-300, 0}, {1580, 0}, {1400, 450}, {250, 630}}};

  void Start();
  bool IsStart() const { return isStart; }
  bool HaveReward(int vmId) const;
  std::int64_t GetLastRefreshTime(int vmId) const { return vmDataDic.at(vmId).LastRefreshTime; }
  std::int64_t SecondsWaited(int vmId);
  /// The seconds that the machine takes to fill.
  double GetRefreshTime(int vmId) const;
  void UpdateRewardStatus(int vmId, bool haveReward) { vmDataDic.at(vmId).HaveReward = haveReward; }
  /// Pays the machine's reward into the wallet and returns it.
  BigNumber GetVmReward(int vmId);
  /// Empties every machine.
  void Clear();

 private:
  /// Has a machine for each row of the table.
  KeyedRows<int, VendingMachineModel> vmDataDic{"vm_config", {}};
  bool isStart = false;
};

}  // namespace seafront
