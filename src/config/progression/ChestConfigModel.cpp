/*
 * Describes the card boxes, both as a list and as a map by box id. The map method calls the list
 * method, so a change to the path or to the row reader reaches both, and each call reads the table
 * again.
 */
#include "config/progression/ChestConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

// The rarity weights go through RoundedInts, unlike the plain whole-number columns around them.
// Their order carries meaning, common then epic then legendary, so it has to stay as the cell
// gives it.
ChestConfigModel ReadChest(const TableRow& row) {
  return {
      .ChestId = row["chest_id"].Int(),
      .ChestCardNum = row["chest_card_num"].Int(),
      .ChestCardTypeNum = row["chest_card_type_num"].Int(),
      .ChestPrice = row["chest_price"].Int(),
      .DailyLimitedNum = row["daily_limited_num"].Int(),
      .EpicCardLeastLimited = row["epic_card_least_limited"].Int(),
      .LegendCardLeastLimited = row["legend_card_least_limited"].Int(),
      .ChanceTextShow = row["chance_text_show"].Text(),
      .LeastCardText1 = row["least_card_text_1"].Text(),
      .LeastCardText2 = row["least_card_text_2"].Text(),
      .RarietyWeight = row["rariety_weight"].RoundedInts(),
      .ChestResource = row["chest_resource"].Text(),
      .ChestBgResource = row["chest_bg_resource"].Text(),
      .ChestName = row["chest_name"].Text(),
      .MaxEpicNum = row["max_epic_num"].Int(),
      .MaxLegendNum = row["max_legend_num"].Int(),
  };
}

}  // namespace

std::vector<ChestConfigModel> ChestConfigReader::GetChestConfigModelList() {
  return ReadRows("CSV/chest_config", ReadChest);
}

tsl::ordered_map<int, ChestConfigModel> ChestConfigReader::GetChestConfigModelDic() {
  return IndexBy(GetChestConfigModelList(), &ChestConfigModel::ChestId);
}

}  // namespace seafront::inline CSV::inline CSVReader
