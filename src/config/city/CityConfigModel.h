#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"

namespace seafront::inline DataManager::inline Model {

/// One block of the map.
struct CityConfigModel {
  int CityId = 0;
  std::string CityName;
  std::string CityDesc;
  int CityActive = 0;
  BigNumber CityUnlockCost;
  int UnlockCostCurrentyType = 0;
  std::vector<int> CanBuildIdList;  ///< Every attraction available while this is the newest block.
  std::string CityShowSize;         ///< The background's "width#height".
  std::string CityResource;
  std::string CityIconResource;
  std::string CityBillboardResource;
  BigNumber ResetCash;
  std::int64_t BlockUnlockTime = 0;  ///< Seconds.
  int BlockUnlockGoldNum = 0;        ///< Gold bricks that end the countdown.
  int BlockUnlockAd = 0;             ///< Seconds that one offer takes off it.
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads the active rows of "CSV/city_config".
struct CityConfigReader {
  static tsl::ordered_map<int, CityConfigModel> GetCityConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
