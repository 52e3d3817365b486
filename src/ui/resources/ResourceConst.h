/*
 * Gathers resource names as compile-time constants, so that callers share one spelling. The values
 * carry no root folder, since ResourcePool puts that in front: GetMaterial turns Cash_1 into
 * Material/Cash_1, and CreateItem turns ShopItem into Windows/ItemPrefab/ShopItem.
 */
#pragma once

#include <string_view>

namespace seafront {

/// The names of list-item templates, and of a few other resources that code asks for.
struct ResourceConst {
  static constexpr std::string_view BUILDING_DEVELOP_ITEM = "BuildingDevelopItem";
  static constexpr std::string_view SHOP_ITEM = "ShopItem";
  static constexpr std::string_view CASHBOX_ITEM = "CashBoxItem";
  static constexpr std::string_view CASH_1_MATERIAL = "Cash_1";
  static constexpr std::string_view COMMON_VIEW_ATLAS = "CommonViewAtlas";
  static constexpr std::string_view BUILD_ITEM = "BuildItem";
  static constexpr std::string_view BUILDING_ITEM = "BuildingItem";
  // A second spelling of the same constant; being defined through it, the two cannot drift apart.
  static constexpr std::string_view BUILDIND_DEVELOP_ITEM = BUILDING_DEVELOP_ITEM;
  static constexpr std::string_view STATISTICS_ITEM = "StatisticsItem";
  static constexpr std::string_view CITY_ITEM = "CityItem";
  static constexpr std::string_view TOLLSTATION_UPGRADE_ITEM_VIEW = "TollStationUpgradeItem";
  static constexpr std::string_view TOYLEVELINFP_ITEM = "ToyLevelInfoItem";
  static constexpr std::string_view Toy_New_Cell_Item = "ToyNewCellItem";
  // Unlike the other names, this one includes a subfolder.
  static constexpr std::string_view HEAD_ICON = "HeadIcon/head_icon";
};

}  // namespace seafront
