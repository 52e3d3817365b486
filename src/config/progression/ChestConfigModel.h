#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace seafront::inline DataManager::inline Model {

/// One kind of card box.
struct ChestConfigModel {
  int ChestId = 0;
  int ChestCardNum = 0;      ///< Copies in a box.
  int ChestCardTypeNum = 0;  ///< The most distinct toys among them.
  int ChestPrice = 0;
  int DailyLimitedNum = 0;
  int EpicCardLeastLimited = 0;
  int LegendCardLeastLimited = 0;
  std::string ChanceTextShow;
  std::string LeastCardText1;
  std::string LeastCardText2;
  std::vector<int> RarietyWeight;  ///< Common, epic, legendary.
  std::string ChestResource;
  std::string ChestBgResource;
  std::string ChestName;
  int MaxEpicNum = 0;
  int MaxLegendNum = 0;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/chest_config".
struct ChestConfigReader {
  static std::vector<ChestConfigModel> GetChestConfigModelList();
  static tsl::ordered_map<int, ChestConfigModel> GetChestConfigModelDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
