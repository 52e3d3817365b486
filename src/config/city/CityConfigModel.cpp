/*
 * Loads the blocks of the map, drops the rows that are switched off and indexes the rest by city
 * id. Callers therefore never see an inactive block, and a lookup of its id finds nothing unless
 * an active row shares it.
 */
#include "config/city/CityConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

CityConfigModel ReadCity(const TableRow& row) {
  return {
      .CityId = row["city_id"].Int(),
      .CityName = row["city_name"].Text(),
      .CityDesc = row["city_unlock_desc"].Text(),
      .CityActive = row["city_active"].Int(),
      .CityUnlockCost = row.Amount("city_cost_num", "city_cost_unit"),
      .UnlockCostCurrentyType = row["city_cost_type"].Int(),
      .CanBuildIdList = row["city_building_id"].Ints(),
      .CityShowSize = row["city_size"].Text(),
      .CityResource = row["city_resource"].Text(),
      .CityIconResource = row["city_icon_resource"].Text(),
      .CityBillboardResource = row["city_billboard_resource"].Text(),
      .ResetCash = row.Amount("reset_cash_num", "reset_cash_unit"),
      .BlockUnlockTime = row["block_unlock_time"].Long(),
      .BlockUnlockGoldNum = row["block_unlock_gold_num"].Int(),
      .BlockUnlockAd = row["block_unlock_ad"].Int(),
  };
}

}  // namespace

tsl::ordered_map<int, CityConfigModel> CityConfigReader::GetCityConfigDic() {
  auto rows = ReadRows("CSV/city_config", ReadCity);
  // Filtering has to come before indexing, so that an inactive row cannot compete for an id. Only
  // 0 switches a row off; any other number keeps it.
  std::erase_if(rows, [](const CityConfigModel& city) { return city.CityActive == 0; });
  return IndexBy(rows, &CityConfigModel::CityId);
}

}  // namespace seafront::inline CSV::inline CSVReader
