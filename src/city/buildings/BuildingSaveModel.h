#pragma once

#include "core/numbers/BigNumber.h"

namespace seafront {

/// The saved record of one unlocked building.
struct BuildingSaveModel {
  int Level = 0;
  int ChangePotId = 0;         ///< The decoration stage, from 1.
  BigNumber LastLevelCost;     ///< What the last level bought cost before discounts.
  int IncreaseQueueCount = 0;  ///< The queue level, from 0.
  int IncreaseSeatsCount = 0;  ///< The seat level, from 0.

  void JsonKeys(auto key) {
    key("Level", Level);
    key("ChangePotId", ChangePotId);
    key("LastLevelCost", LastLevelCost);
    key("IncreaseQueueCount", IncreaseQueueCount);
    key("IncreaseSeatsCount", IncreaseSeatsCount);
  }
};

}  // namespace seafront
