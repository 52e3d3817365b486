/*
 * Reads the legendary packs, adding an original price and a discount to the shared goods columns,
 * as a list or keyed by goods id.
 */
#include "config/shop/LegendPackageConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

LegendPackageConfigModel ReadLegendPackage(const TableRow& row) {
  LegendPackageConfigModel goods{BaseIAPConfigModel::Read(row)};
  // One original price serves both platforms, while the selling price has a column for each.
  goods.OriginPrice = row["origin_price"].Double();
  // Kept as text, so it takes no part in arithmetic here.
  goods.DiscountNum = row["discount_num"].Text();
  return goods;
}

}  // namespace

std::vector<LegendPackageConfigModel> LegendPackageConfigReader::GetLegendPackageConfigList() {
  return ReadRows("CSV/legend_package", ReadLegendPackage, MissingColumn::IsAnError);
}

tsl::ordered_map<std::string, LegendPackageConfigModel> LegendPackageConfigReader::GetLegendPackageConfigDic() {
  return IndexBy(GetLegendPackageConfigList(), &LegendPackageConfigModel::GoodsId);
}

}  // namespace seafront::inline CSV::inline CSVReader
