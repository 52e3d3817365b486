#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"

namespace seafront::inline DataManager::inline Model {

enum class MarketCostType { Video = 0, Cash = 1, Gold = 2 };

/// One marketing campaign.
struct MarketingConfigModel {
  int Type = 0;
  std::string AdName;
  double AdVistor = 0;  ///< Multiplies the arrival of cars.
  int AdPeroid = 0;     ///< Seconds.
  double MaxAdPriceMulti = 0;
  double MinAdPriceMulti = 0;  ///< For a gold campaign, the price itself.
  MarketCostType CostType = MarketCostType::Video;
  BigNumber RealPrice;  ///< No column: the price that the marketing manager last drew for a cash campaign.
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/marketing_config".
struct MarketingConfigReader {
  static tsl::ordered_map<int, MarketingConfigModel> GetMarketingConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
