#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "city/visitors/PeopleModel.h"
#include "platform/base/Math.h"

namespace seafront {

class Node;

/// The records of the visitors on the map, kept under their objects; the places where they queue and appear; and the
/// saved count of those who have entered each building.
class PeopleManager {
 public:
  // Places that are no attraction's, in the lists of release and reference points.
  static constexpr int kHotelPoint = 15;
  static constexpr int kShipLandingPoint = 16;
  /// What `GetRealQueuePoint` answers when the visitor stands right.
  static constexpr int kSameSlot = -1;

  PeopleManager();

  void CreatePeopleData(const Node& visitor, bool isDriver, int carId);
  bool RemovePeopleData(const Node& visitor) { return peopleModelDic.erase(&visitor) > 0; }
  bool PeopleIsDriver(const Node& visitor) const { return Model(visitor).IsDriver; }
  int GetCarId(const Node& visitor) const { return Model(visitor).CarId; }
  /// By the share of the city's buildings that the visitor got into.
  EmojiType GetEmojiType(const Node& visitor) const;
  void Clear();

  bool HaveNextPointId(const Node& visitor) const { return !Model(visitor).BuildingIdList.empty(); }
  /// The next building to try; 0 when it is time to go home.
  int GetNovPointId(const Node& visitor) const;
  /// Marks the building as tried, and adds any that were unlocked meanwhile.
  bool RemovePointId(const Node& visitor, int id, bool isRealEnter);
  void GetNewBuildingRandomList(const Node& visitor);

  void SetPeopleNovCacheData(const Node& visitor, int queueCount, int queuePotIndex);
  int GetQueuePot(const Node& visitor) const { return Model(visitor).QueuePot; }
  /// The slot behind the `realQueueCount` visitors who stand in the queue, unless that is the one reserved.
  int GetRealQueuePoint(const Node& visitor, int realQueueCount);
  bool IsNeedFixOrientation(const Node& visitor) const { return Model(visitor).IsFixOrientation; }

  // Places on the map, in world space.
  Vec2 GetQueueDot(int buildingId, int queueCapacity, int peopleCount);
  const std::map<int, std::vector<Vec2>>& BuildingQueuePointDic();
  const std::vector<Vec2>& BuildingReleasePosList();

  void UpdateEnterBuildingNum(int buildingId, int num);
  void SaveUnlockedTown() const;

  /// How far in world space a walker goes in this frame for each unit of its speed.
  float StepPerSpeed();

  std::vector<int> PeopleIdList;  ///< The visitors' looks.
  int cityPeopleCount = 0;        ///< The visitors on the map, whether they came by car or by ship.
  bool IsTest = false;            ///< The balance test is running, and everything moves many times faster.

 private:
  const PeopleModel& Model(const Node& visitor) const { return peopleModelDic.at(&visitor); }
  PeopleModel& Model(const Node& visitor) { return peopleModelDic.at(&visitor); }

  tsl::ordered_map<int, int> enterBuildingPeopleDic;
  std::unordered_map<const Node*, PeopleModel> peopleModelDic;
  std::map<int, std::vector<Vec2>> buildingQueuePointDic;
  std::vector<Vec2> buildingReleasePosList;
  float stepPerSpeed = 0;  // The same for every walker, so it is worked out once a frame.
  std::int64_t stepFrame = -1;
};

}  // namespace seafront
