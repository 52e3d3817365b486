#pragma once

#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"
#include "core/wallet/ItemType.h"

namespace seafront::inline DataManager::inline Model {

/// What the helicopter may bring while a block is the newest.
struct PlaneRewardConfigModel {
  int CityId = 0;
  std::vector<std::int64_t> CashRange;  ///< Seconds of income.
  std::vector<int> GoldRange;
  std::vector<int> RewardWeight;  ///< Cash first, then gold bricks.
  ItemType RewardType{};          ///< No column, like the next two: the gift drawn for the current visit.
  BigNumber RewardCashCount;
  int RewardGoldCount = 0;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/vip_helicopter_reward".
struct PlaneRewardConfigReader {
  static tsl::ordered_map<int, PlaneRewardConfigModel> GetPlaneRewardConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
