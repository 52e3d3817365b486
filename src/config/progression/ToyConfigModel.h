#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace seafront::inline DataManager::inline Model {

/// One collectible toy and its buff.
struct ToyConfigModel {
  int ToyId = 0;
  int ToyBuffType = 0;      ///< For a building's toy: 1 upgrade cost, 2 visitor price, 3 service time.
  int ToyBuffBuilding = 0;  ///< 0 for a toy that belongs to no building.
  int ToyBuffMainType = 0;
  bool ToyBuffOpen = false;
  std::string ToyBuffTypeDesc;
  std::string ToyBuffName;
  std::vector<int> ToyUpgradeNumList;  ///< Copies needed to leave each level, from level 0.
  std::string ToyBuffUpgradeDesc;
  std::vector<double> ToyBuffNum;  ///< The buff at each level, from level 1.
  int ToyRarityType = 0;
  std::string ToyRarityDesc;
  std::string Toy_resource;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/toy_config".
struct ToyConfigReader {
  static tsl::ordered_map<int, ToyConfigModel> GetToyConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
