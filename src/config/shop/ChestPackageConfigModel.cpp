/*
 * Reads the card box packs as a list or keyed by goods id. Nothing is kept between calls, so each
 * one reads the table again.
 */
#include "config/shop/ChestPackageConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

ChestPackageConfigModel ReadChestPackage(const TableRow& row) {
  ChestPackageConfigModel goods{BaseIAPConfigModel::Read(row)};
  // Column order fixes the box type, as index 0 stands for type 1: cells 0, 2, 0, 1 mean two boxes
  // of type 2 and one of type 4.
  goods.ChestNumList = {row["chest_num1"].Int(), row["chest_num2"].Int(), row["chest_num3"].Int(),
                        row["chest_num4"].Int()};
  goods.ExtraToyId = row["extra_toy_id"].Int();
  goods.LimitedTime = row["limited_time"].Int();
  goods.TagNum = row["tag_num"].Text();
  return goods;
}

}  // namespace

std::vector<ChestPackageConfigModel> ChestPackageConfigReader::GetChestPackageConfigModellList() {
  return ReadRows("CSV/chest_package_config", ReadChestPackage, MissingColumn::IsAnError);
}

tsl::ordered_map<std::string, ChestPackageConfigModel> ChestPackageConfigReader::GetChestPackageConfigModelDic() {
  return IndexBy(GetChestPackageConfigModellList(), &ChestPackageConfigModel::GoodsId);
}

}  // namespace seafront::inline CSV::inline CSVReader
