/*
 * Turns the billboard table into a map from level to that level's car rate and upgrade cost. The
 * row reader builds one model per row, while the public method supplies the path and the key
 * column.
 */
#include "config/city/BillboardConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

BillboardConfigModel ReadBillboardLevel(const TableRow& row) {
  return {
      .Level = row["billboard_level"].Int(),
      .CarGet = row["billboard_car_get"].Float(),
      .UpgradeCost = row.Amount("billboard_upgrade_cost", "billboard_upgrade_cost_unit"),
  };
}

}  // namespace

tsl::ordered_map<int, BillboardConfigModel> BillboardConfigReader::GetBillboardConfigModelData() {
  return ReadUniqueRows("CSV/billboard_config", "billboard_level", ReadBillboardLevel);
}

}  // namespace seafront::inline CSV::inline CSVReader
