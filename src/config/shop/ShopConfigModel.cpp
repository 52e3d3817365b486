/*
 * Reads three shop tables: the gold goods, the cash boxes and the pack that can be taken once. The
 * gold goods and the pack start from the shared goods columns, while a cash box has its own id and
 * a single price. Each call reads its table afresh.
 */
#include "config/shop/ShopConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

ShopConfigModel ReadGoldGoods(const TableRow& row) {
  ShopConfigModel goods{BaseIAPConfigModel::Read(row)};
  goods.GoodsType = row["goods_type"].Int();
  goods.GoodsDesc = row["goods_desc"].Text();
  goods.GoodsNum = row["goods_num"].Int();
  goods.GoodsTag = row["goods_tag"].Int();
  goods.GoodsSource = row["goods_source"].Text();
  return goods;
}

CashBoxConfigModel ReadCashBox(const TableRow& row) {
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // reordering there has to be repeated here.
  return {
      .CashBoxId = row["cash_id"].Int(),
      .CashBenefitTime = row["cash_benefit_time"].Int(),
      .CashPrice = row["cash_price"].Int(),
      .CashName = row["cash_name"].Text(),
      .CashResource = row["cash_resource"].Text(),
  };
}

OnePackageConfigModel ReadOnePackage(const TableRow& row) {
  OnePackageConfigModel goods{BaseIAPConfigModel::Read(row)};
  // The column's name says diamond, but its number fills GoldNum.
  goods.GoldNum = row["goods_diamond_num"].Int();
  goods.CashBoxId = row["good_cash_id"].Int();
  goods.ToyIdList = row["mascot_id"].Ints();
  goods.ToyChipNumList = row["mascot_num"].Ints();
  goods.PackageName = row["package_name"].Text();
  return goods;
}

}  // namespace

std::vector<ShopConfigModel> ShopConfigReader::GetShopConfigModelList() {
  return ReadRows("CSV/shop_config", ReadGoldGoods, MissingColumn::IsAnError);
}

tsl::ordered_map<std::string, ShopConfigModel> ShopConfigReader::GetShopConfigModelDic() {
  return IndexBy(GetShopConfigModelList(), &ShopConfigModel::GoodsId);
}

tsl::ordered_map<int, CashBoxConfigModel> ShopConfigReader::GetCashBoxCfgModelDic() {
  // Keyed by the integer cash_id, not by a text goods id as the other lookup is.
  return IndexBy(ReadRows("CSV/cash_config", ReadCashBox), &CashBoxConfigModel::CashBoxId);
}

OnePackageConfigModel ShopConfigReader::GetOnePackageConfigModel() {
  const auto rows = ReadRows("CSV/oncepackage_config", ReadOnePackage);
  // The last row wins: of three rows the third is returned. The emptiness test has to come first,
  // because back() on an empty vector is undefined; an empty table gives a pack with an empty id
  // and zero prices.
  return rows.empty() ? OnePackageConfigModel() : rows.back();
}

}  // namespace seafront::inline CSV::inline CSVReader
