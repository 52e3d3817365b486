#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/shop/BaseIAPConfigModel.h"

namespace seafront::inline DataManager::inline Model {

/// A pack of eggs. The shop offers none.
struct EggPackageConfigModel : BaseIAPConfigModel {
  std::vector<int> EggNumList;
  std::vector<int> ItemNumList;
  std::vector<int> MasCostNumList;
  int ExtraDiamondNum = 0;
  std::string PackageName;
  std::string BackagroundName;
  std::string PackageResource;
  std::string BoardResource;
  std::string ContentDesc;
  float ValueNum = 0;
  int ParticleIndex = 0;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/Egg_package_config".
struct EggPackageConfigReader {
  static std::vector<EggPackageConfigModel> GetEggPackageConfigList();
  static tsl::ordered_map<std::string, EggPackageConfigModel> GetEggPackageConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
