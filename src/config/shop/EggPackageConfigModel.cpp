/*
 * Reads the egg packs, with their contents and the names and texts that go with them, as a list or
 * keyed by goods id; the keyed form is built from a fresh list on each call.
 */
#include "config/shop/EggPackageConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

EggPackageConfigModel ReadEggPackage(const TableRow& row) {
  EggPackageConfigModel goods{BaseIAPConfigModel::Read(row)};
  // Each of these three cells holds a whole list. They are stored independently, so one list may
  // be longer than another.
  goods.EggNumList = row["egg_num"].RoundedInts();
  goods.ItemNumList = row["item_num"].RoundedInts();
  goods.MasCostNumList = row["mascot_num"].RoundedInts();
  goods.ExtraDiamondNum = row["extra_diamond_num"].Int();
  goods.PackageName = row["package_name"].Text();
  goods.BackagroundName = row["background_name"].Text();
  goods.PackageResource = row["package_resource"].Text();
  goods.BoardResource = row["board_resource"].Text();
  goods.ContentDesc = row["content_desc"].Text();
  goods.ValueNum = row["value_num"].Float();
  goods.ParticleIndex = row["particle_index"].Int();
  return goods;
}

}  // namespace

std::vector<EggPackageConfigModel> EggPackageConfigReader::GetEggPackageConfigList() {
  // The path has a capital E, unlike the paths of the neighbouring shop tables.
  return ReadRows("CSV/Egg_package_config", ReadEggPackage, MissingColumn::IsAnError);
}

tsl::ordered_map<std::string, EggPackageConfigModel> EggPackageConfigReader::GetEggPackageConfigDic() {
  return IndexBy(GetEggPackageConfigList(), &EggPackageConfigModel::GoodsId);
}

}  // namespace seafront::inline CSV::inline CSVReader
