/*
 * Loads the toys and their buffs into a map keyed by toy id.
 */
#include "config/progression/ToyConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

// The two lists start at different levels but line up by index: entry i of the copies is the cost
// of leaving level i, and entry i of the buffs is the effect at level i + 1. With copies 2, 4 and
// buffs 10, 20, leaving level 1 takes 4 copies and brings the buff to 20.
ToyConfigModel ReadToy(const TableRow& row) {
  return {
      .ToyId = row["toy_id"].Int(),
      .ToyBuffType = row["toy_buff_type"].Int(),
      .ToyBuffBuilding = row["toy_buff_building"].Int(),
      .ToyBuffMainType = row["toy_buff_main_type"].Int(),
      .ToyBuffOpen = row["toy_buff_open"].Flag(),
      .ToyBuffTypeDesc = row["toy_buff_type_desc"].Text(),
      .ToyBuffName = row["toy_buff_name"].Text(),
      .ToyUpgradeNumList = row["toy_upgrade_num"].Ints(),
      .ToyBuffUpgradeDesc = row["toy_buff_desc"].Text(),
      .ToyBuffNum = row["toy_buff_num"].Doubles(),
      .ToyRarityType = row["toy_rarity"].Int(),
      .ToyRarityDesc = row["toy_rarity_desc"].Text(),
      .Toy_resource = row["toy_resource"].Text(),
  };
}

}  // namespace

tsl::ordered_map<int, ToyConfigModel> ToyConfigReader::GetToyConfigDic() {
  return IndexBy(ReadRows("CSV/toy_config", ReadToy), &ToyConfigModel::ToyId);
}

}  // namespace seafront::inline CSV::inline CSVReader
