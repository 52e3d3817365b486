#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/base/BuildingType.h"
#include "core/numbers/BigNumber.h"

namespace seafront::inline DataManager::inline Model {

/// One attraction: its prices, its seats and the texts of its window.
struct BuildingConfigModel {
  seafront::BuildingType BuildingType{};
  std::string BuildingName;
  std::string BuildingSmallICon;
  std::string BuildingIconDesc;
  std::string BuildingIconRedDesc;
  int BuildingMaxLevel = 0;
  BigNumber BaseUpgradeCost;  ///< Of going from level 1 to 2.
  double UpgradeCostCoefficient = 0;
  BigNumber BasePrice;  ///< What a visitor pays at level 1.
  BigNumber BasePriceAdd;
  double BaseCd = 0;  ///< Service time in seconds.
  BigNumber UnlocBuildingCost;
  double BuildingEntrenceNum = 0;               ///< Its share of every car's toll.
  std::vector<int> SeatsNumList;                ///< By seat level, from 0.
  std::vector<BigNumber> SeatsUpgradeCostList;  ///< Of leaving each seat level.
  std::vector<int> SeatsUpgradeLimitLevelList;  ///< The building level needed for that.
  std::vector<std::string> BuildingCharacterIconList;
  std::string UpgradeTitle;
  std::string UpgradeDesc;
  std::string IncreaseSeatsTitle;
  std::string IncreaseSeatsDesc1;
  std::string IncreaseSeatsDesc2;
  std::string IncreaseQueueTitle;
  std::string IncreaseQueueDesc;
  std::string QueueConfigPath;
  std::string ChangeConfigPath;
};

/// One queue level of an attraction; its position in the table is the level, from 0.
struct BuildingQueueConfigModel {
  int QueueNum = 0;
  BigNumber QueueUpgradeCost;  ///< Of going to the next level.
};

/// One decoration stage of an attraction.
struct BuildingChangeConfigModel {
  int ChangePotId = 0;     ///< From 1.
  int ChangePotLevel = 0;  ///< The building level that reaches it.
  std::string ChangeAttributesShow;
  double ChangeCoeficient = 0;  ///< Multiplies the visitor price while this stage is current.
  std::string ChangeTitle;
  std::string ChangeDesc;
  std::string ChangePotIcon;
  int PotIndex = 0;          ///< Decoration pieces 0 to this one are shown.
  int AttributionLevel = 0;  ///< The building's look, 1 to 3.
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads the table of attractions, and the queue table and the stage table that each of its rows names.
struct BuildingConfigReader {
  static tsl::ordered_map<BuildingType, BuildingConfigModel> GetBuildingConfigDic();
  static tsl::ordered_map<BuildingType, std::vector<BuildingQueueConfigModel>> GetBuildingQueueConfigDic();
  static tsl::ordered_map<BuildingType, tsl::ordered_map<int, BuildingChangeConfigModel>> GetBuildingChangeConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
