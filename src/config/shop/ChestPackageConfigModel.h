#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/shop/BaseIAPConfigModel.h"

namespace seafront::inline DataManager::inline Model {

/// A pack of card boxes.
struct ChestPackageConfigModel : BaseIAPConfigModel {
  std::vector<int> ChestNumList;  ///< Boxes of each type, from type 1.
  int ExtraToyId = 0;
  int LimitedTime = 0;  ///< Seconds on offer.
  std::string TagNum;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/chest_package_config".
struct ChestPackageConfigReader {
  static std::vector<ChestPackageConfigModel> GetChestPackageConfigModellList();
  static tsl::ordered_map<std::string, ChestPackageConfigModel> GetChestPackageConfigModelDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
