/*
 * Maps each hotel level to its room count, car rate and upgrade cost. The room count comes from
 * the column hotel_parking_num, so the field and the column have to be matched by hand.
 */
#include "config/city/HotelConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

HotelConfigModel ReadHotelLevel(const TableRow& row) {
  return {
      .Level = row["hotel_level"].Int(),
      .HotelRoomNum = row["hotel_parking_num"].Int(),
      .CarNumPerMins = row["hotel_car_get"].Int(),
      .UpgradeCoast = row.Amount("hotel_upgrade_cost", "hotel_upgrade_cost_unit"),
  };
}

}  // namespace

tsl::ordered_map<int, HotelConfigModel> HotelConfigReader::GetHotelConfigDic() {
  return IndexBy(ReadRows("CSV/hotel_config", ReadHotelLevel), &HotelConfigModel::Level);
}

}  // namespace seafront::inline CSV::inline CSVReader
