#pragma once

#include <string>

#include <tsl/ordered_map.h>

namespace seafront::inline DataManager::inline Model {

/// One look of a car.
struct CarConfigModel {
  int CarId = 0;
  int CarUnlockCityId = 0;
  std::string CarComeResource;
  std::string CarLeaveResource;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/cars_config".
struct CarConfigReader {
  static tsl::ordered_map<int, CarConfigModel> GetCarConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
