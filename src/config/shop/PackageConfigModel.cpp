/*
 * Reads the shop's packages as a list, from which the lookup by goods id is built anew on each
 * call.
 */
#include "config/shop/PackageConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

PackageConfigModel ReadPackage(const TableRow& row) {
  PackageConfigModel goods{BaseIAPConfigModel::Read(row)};
  goods.ExtraDiamondNum = row["extra_diamond_num"].Int();
  goods.DiamondPrice = row["diamond_price"].Int();
  return goods;
}

}  // namespace

std::vector<PackageConfigModel> PackageConfigReader::GetPackageConfigList() {
  return ReadRows("CSV/package_config", ReadPackage, MissingColumn::IsAnError);
}

tsl::ordered_map<std::string, PackageConfigModel> PackageConfigReader::GetPackageConfigDic() {
  // GoodsId is inherited, so this pointer's type names BaseIAPConfigModel as its class, and
  // IndexBy has to accept a member of a base.
  return IndexBy(GetPackageConfigList(), &PackageConfigModel::GoodsId);
}

}  // namespace seafront::inline CSV::inline CSVReader
