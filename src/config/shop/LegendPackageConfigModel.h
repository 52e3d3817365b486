#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/shop/BaseIAPConfigModel.h"

namespace seafront::inline DataManager::inline Model {

/// A legendary pack.
struct LegendPackageConfigModel : BaseIAPConfigModel {
  double OriginPrice = 0;
  std::string DiscountNum;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/legend_package".
struct LegendPackageConfigReader {
  static std::vector<LegendPackageConfigModel> GetLegendPackageConfigList();
  static tsl::ordered_map<std::string, LegendPackageConfigModel> GetLegendPackageConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
