/*
 * Turns rows of the gift pack table into models, shared goods columns first and the pack's
 * contents after.
 */
#include "config/shop/ChestGoldPackageModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

ChestGoldPackageModel ReadGiftPack(const TableRow& row) {
  // The braces fill the aggregate's base; the pack's own members start from their defaults until
  // assigned below.
  ChestGoldPackageModel goods{BaseIAPConfigModel::Read(row)};
  goods.chest_id_num = row["chest_id_num"].RoundedInts();
  goods.gold_bar_num = row["gold_bar_num"].Int();
  goods.cash_id_num = row["cash_id_num"].RoundedInts();
  goods.tag_num = row["tag_num"].Text();
  return goods;
}

}  // namespace

std::vector<ChestGoldPackageModel> ChestGoldPackageReader::ChestPackageConfigModelList() {
  return ReadRows("CSV/chest_gold_package_config", ReadGiftPack);
}

}  // namespace seafront::inline CSV::inline CSVReader
