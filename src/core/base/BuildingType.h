#pragma once

#include "platform/base/EnumNames.h"

namespace seafront {

/// A building's id, which is also the key of its tables. `Restaurant` to `BeachResort` are the attractions.
enum class BuildingType {
  Restaurant = 1001,
  Bar = 1002,
  ClothingStore = 1003,
  CourierCompany = 1004,
  ShoppingMall = 1005,
  CinemaMall = 1006,
  ThemePark = 1007,
  VehicleStore = 1008,
  JewelryStore = 1009,
  WatchStore = 1010,
  GameExperienceHall = 1011,
  ScienceMuseum = 1012,
  StockExchange = 1013,
  BeachResort = 1014,
  Lounge = 1015,
  Hotel = 1016,
};

template <>
inline constexpr std::pair<int, int> kEnumRange<BuildingType>{1001, 1016};

constexpr int IdOf(BuildingType type) { return static_cast<int>(type); }

}  // namespace seafront
