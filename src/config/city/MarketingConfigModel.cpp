/*
 * Reads the marketing campaigns into a map keyed by their type number. RealPrice is not filled
 * here and starts at its default.
 */
#include "config/city/MarketingConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

// Picks one side of a "lower#upper" cell: "2#5" gives 2 for index 0 and 5 for index 1. An empty
// cell gives 0 for both, while a single number fails as soon as the upper bound is asked for.
double ReadPriceBound(const TableCell& cell, size_t index) {
  if (cell.IsEmpty()) return 0;
  const auto bounds = cell.As<std::vector<float>>();
  if (index >= bounds.size()) cell.Fail("two bounds are needed, as lower#upper");
  return bounds[index];
}

MarketingConfigModel ReadCampaign(const TableRow& row) {
  return {
      .Type = row["ad_type"].Int(),
      .AdName = row["ad_name"].Text(),
      .AdVistor = row["ad_vistor"].Double(),
      .AdPeroid = row["ad_peroid"].Int(),
      .MaxAdPriceMulti = ReadPriceBound(row["ad_price_multi"], 1),
      .MinAdPriceMulti = ReadPriceBound(row["ad_price_multi"], 0),
      .CostType = static_cast<MarketCostType>(row["cost_type"].Int()),
  };
}

}  // namespace

tsl::ordered_map<int, MarketingConfigModel> MarketingConfigReader::GetMarketingConfigDic() {
  return IndexBy(ReadRows("CSV/marketing_config", ReadCampaign), &MarketingConfigModel::Type);
}

}  // namespace seafront::inline CSV::inline CSVReader
