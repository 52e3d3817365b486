/*
 * Builds three maps keyed by building type: the buildings themselves, their queue levels and their
 * decoration stages. The building table comes first, because its rows name the queue and stage
 * tables that the other two methods open. Nothing is kept between calls, so each of those two
 * methods parses the building table again before it reads its own files.
 */
#include "config/city/BuildingConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

// The path cells of the building table hold names relative to this folder, so a cell with "abc"
// leads to "CSV/Building/abc".
std::string BuildingTablePath(const std::string& name) { return "CSV/Building/" + name; }

// Joins two parallel lists by position: the first mantissa goes with the first unit, and so on.
// The order must be kept, since an entry's index is the seat level it belongs to.
std::vector<BigNumber> ReadSeatCosts(const TableRow& row) {
  const auto mantissas = row["seats_upgrade_cost_num"].Doubles();
  const auto units = row["seats_upgrade_cost_unit"].Ints();
  std::vector<BigNumber> costs;
  // The shorter list sets the length: three mantissas with two units give two costs.
  for (size_t i = 0; i < mantissas.size() && i < units.size(); ++i) {
    costs.push_back(BigNumber(mantissas[i], units[i]));
  }
  return costs;
}

// The fields must stay in the order in which the struct declares them, as designated initializers
// require. The cast takes building_id as it is, so the numbers in the table have to match the
// enum's values.
BuildingConfigModel ReadBuilding(const TableRow& row) {
  return {
      .BuildingType = static_cast<BuildingType>(row["building_id"].Int()),
      .BuildingName = row["building_name"].Text(),
      .BuildingSmallICon = row["building_small_icon"].Text(),
      .BuildingIconDesc = row["building_icon_desc"].Text(),
      .BuildingIconRedDesc = row["building_icon_red_desc"].Text(),
      .BuildingMaxLevel = row["building_max_level"].Int(),
      .BaseUpgradeCost = row.Amount("base_upgrade_cost_num", "base_upgrade_cost_unit"),
      .UpgradeCostCoefficient = row["upgrade_cost_coefficient"].Double(),
      .BasePrice = row.Amount("base_price_num", "base_price_unit"),
      .BasePriceAdd = row.Amount("base_price_add_num", "base_price_add_unit"),
      .BaseCd = row["base_cd"].Double(),
      .UnlocBuildingCost = row.Amount("unlock_building_num", "unlock_building_num_unit"),
      .BuildingEntrenceNum = row["building_entrence_num"].Double(),
      .SeatsNumList = row["seats_num"].Ints(),
      .SeatsUpgradeCostList = ReadSeatCosts(row),
      .SeatsUpgradeLimitLevelList = row["level_limited"].Ints(),
      .BuildingCharacterIconList = row["building_character_icon_resource"].Texts(),
      .UpgradeTitle = row["upgrade_title"].Text(),
      .UpgradeDesc = row["upgrade_desc"].Text(),
      .IncreaseSeatsTitle = row["increase_seats_title"].Text(),
      .IncreaseSeatsDesc1 = row["increase_seats_desc1"].Text(),
      .IncreaseSeatsDesc2 = row["increase_seats_desc2"].Text(),
      .IncreaseQueueTitle = row["increase_queue_title"].Text(),
      .IncreaseQueueDesc = row["increase_queue_desc"].Text(),
      .QueueConfigPath = row["building_queue_config_path"].Text(),
      .ChangeConfigPath = row["buliding_change_config_path"].Text(),
  };
}

BuildingChangeConfigModel ReadStage(const TableRow& row) {
  return {
      .ChangePotId = row["change_pot_id"].Int(),
      .ChangePotLevel = row["change_pot_level"].Int(),
      .ChangeAttributesShow = row["building_change_show"].Text(),
      .ChangeCoeficient = row["building_change_coefficient"].Double(),
      .ChangeTitle = row["change_item"].Text(),
      .ChangeDesc = row["change_desc"].Text(),
      .ChangePotIcon = row["change_pot_icon"].Text(),
      .PotIndex = row["change_pot_index"].Int(),
      .AttributionLevel = row["change_pot_grade"].Int(),
  };
}

}  // namespace

tsl::ordered_map<BuildingType, BuildingConfigModel> BuildingConfigReader::GetBuildingConfigDic() {
  return IndexBy(ReadRows(BuildingTablePath("building_config"), ReadBuilding), &BuildingConfigModel::BuildingType);
}

tsl::ordered_map<BuildingType, std::vector<BuildingQueueConfigModel>>
BuildingConfigReader::GetBuildingQueueConfigDic() {
  tsl::ordered_map<BuildingType, std::vector<BuildingQueueConfigModel>> queues;
  // A table without one of the price columns goes on with the value last read.
  double mantissa = 0;
  // Both variables live outside the loop over buildings, so a price also carries over from one
  // building's table to the next. If the last row read left 5 and 2, and the next table has no
  // unit column, its rows take their own mantissas but keep unit 2.
  int units = 0;
  for (const auto& building : GetBuildingConfigDic()) {
    ForEachRow(BuildingTablePath(building.second.QueueConfigPath), [&](const TableRow& row) {
      if (const auto cell = row["queue_upgrade_cost"]; cell.Exists()) mantissa = cell.Double();
      if (const auto cell = row["queue_upgrade_unit"]; cell.Exists()) units = cell.Int();
      // Row order becomes the queue level, so rows must not be sorted or skipped here. The list is
      // created by the first row, which means a building whose table yields no rows has no entry
      // at all.
      queues[building.first].push_back({row["queue_num"].Int(), BigNumber(mantissa, units)});
    });
  }
  return queues;
}

tsl::ordered_map<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>>
BuildingConfigReader::GetBuildingChangeConfigDic() {
  tsl::ordered_map<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>> stages;
  for (const auto& [type, building] : GetBuildingConfigDic()) {
    const auto rows = ReadRows(BuildingTablePath(building.ChangeConfigPath), ReadStage);
    // A building without stages is left out instead of getting an empty map, so a lookup by type
    // has to allow for a missing key.
    if (!rows.empty()) stages[type] = IndexBy(rows, &BuildingChangeConfigModel::ChangePotId);
  }
  return stages;
}

}  // namespace seafront::inline CSV::inline CSVReader
