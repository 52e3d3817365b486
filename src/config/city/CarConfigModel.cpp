/*
 * Reads the car table into a map keyed by car id. Each row gives the city id tied to its unlocking
 * and two separate resources, one for coming and one for leaving.
 */
#include "config/city/CarConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

CarConfigModel ReadCar(const TableRow& row) {
  return {
      .CarId = row["car_id"].Int(),
      .CarUnlockCityId = row["car_unlock_city_id"].Int(),
      .CarComeResource = row["car_resource_1"].Text(),
      .CarLeaveResource = row["car_resource_2"].Text(),
  };
}

}  // namespace

tsl::ordered_map<int, CarConfigModel> CarConfigReader::GetCarConfigDic() {
  return IndexBy(ReadRows("CSV/cars_config", ReadCar), &CarConfigModel::CarId);
}

}  // namespace seafront::inline CSV::inline CSVReader
