#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/shop/BaseIAPConfigModel.h"

namespace seafront::inline DataManager::inline Model {

/// A package of the shop.
struct PackageConfigModel : BaseIAPConfigModel {
  int ExtraDiamondNum = 0;  ///< For package 2002, the extra rooms of the hotel.
  int DiamondPrice = 0;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/package_config".
struct PackageConfigReader {
  static std::vector<PackageConfigModel> GetPackageConfigList();
  static tsl::ordered_map<std::string, PackageConfigModel> GetPackageConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
