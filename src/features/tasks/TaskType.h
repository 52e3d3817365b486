#pragma once

namespace seafront {

/// The kinds of task. Counters add up what the actions report; the others re-read the state of the game.
enum class TaskType {
  BuildingUpLv = 1,
  BuildingSeatAdd = 2,
  FoodGetCount = 3,         ///< Counts collections from the vending machines.
  BuildingPeopleCount = 4,  ///< Counts visitors who enter a building.
  CreatBuilding = 5,
  BuyPlot = 6,
  HotelLvUpCount = 7,
  ADLvUpCount = 8,    ///< The billboard's level.
  XingXiaoCount = 9,  ///< Counts marketing campaigns.
  OpenBoxCount = 10,  ///< Counts card boxes.
  EmployPeople = 11,  ///< The number of toll lanes.
  UpBuildingWaitingCount = 12,
  UpCashier = 13,  ///< The highest level of a toll lane.
};

/// Whether the task counts what is done while it runs, rather than reading a level or a number that the game holds.
constexpr bool IsCounter(TaskType type) {
  return type == TaskType::FoodGetCount || type == TaskType::BuildingPeopleCount || type == TaskType::XingXiaoCount ||
         type == TaskType::OpenBoxCount;
}

}  // namespace seafront
