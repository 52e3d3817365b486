#pragma once

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"

namespace seafront {

/// One level of the billboard.
struct BillboardConfigModel {
  int Level = 0;
  float CarGet = 0;       ///< Cars a minute without a campaign.
  BigNumber UpgradeCost;  ///< Of going to the next level.
};

}  // namespace seafront

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/billboard_config".
struct BillboardConfigReader {
  static tsl::ordered_map<int, BillboardConfigModel> GetBillboardConfigModelData();
};

}  // namespace seafront::inline CSV::inline CSVReader
