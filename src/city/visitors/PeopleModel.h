#pragma once

#include <vector>

namespace seafront {

enum class PeopleStatusType {
  Standby = 0,  ///< Waiting for a route.
  Initial = 1,
  StartingNov = 2,  ///< About to ask for the next leg.
  Wayfinding = 3,
  ReachedTarget = 4,
  Queue = 5,
  Timing = 6,  ///< Inside a building.
  CdOver = 7,
  LeaveTheBuilding = 8,
  LeaveTheCity = 9,
};

enum class EmojiType { Ellipsis = 0, Smile = 1, Happy = 2, Anger = 3 };

/// The record of one visitor's day in the city.
struct PeopleModel {
  int CarId = 0;
  bool IsDriver = false;
  bool IsFixOrientation = false;    ///< It had to walk back to its slot, and must turn round there.
  int QueuePot = 0;                 ///< The slot that it reserved.
  std::vector<int> BuildingIdList;  ///< Still to be tried, the next one first.
  std::vector<int> HaveBeenToBuildingIdList;
  int RealEnterBuildingNum = 0;
};

}  // namespace seafront
