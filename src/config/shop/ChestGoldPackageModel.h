#pragma once

#include <string>
#include <vector>

#include "config/shop/BaseIAPConfigModel.h"

namespace seafront::inline DataManager::inline Model {

/// A limited gift pack.
struct ChestGoldPackageModel : BaseIAPConfigModel {
  std::vector<int> chest_id_num;  ///< Card-box type and count.
  int gold_bar_num = 0;
  std::vector<int> cash_id_num;  ///< Cash-box id and count.
  std::string tag_num;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/chest_gold_package_config".
struct ChestGoldPackageReader {
  static std::vector<ChestGoldPackageModel> ChestPackageConfigModelList();
};

}  // namespace seafront::inline CSV::inline CSVReader
