#pragma once

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"

namespace seafront::inline DataManager::inline Model {

/// One level of the hotel.
struct HotelConfigModel {
  int Level = 0;
  int HotelRoomNum = 0;
  int CarNumPerMins = 0;
  BigNumber UpgradeCoast;  ///< Of going to the next level.
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/hotel_config".
struct HotelConfigReader {
  static tsl::ordered_map<int, HotelConfigModel> GetHotelConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
