#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "city/traffic/CarModel.h"

namespace seafront {
class Node;
class ProgressContent;
}  // namespace seafront

namespace seafront::inline TollStation {

/// The traffic: cars arrive, queue in the toll lanes, pay once a room is free for them, and park. Nothing is saved.
class CarManager {
 public:
  static constexpr int Default_Passenger_Count = 2;

  void Init();
  /// Lets cars arrive.
  void Start();
  /// Empties the lanes and counts the free rooms anew.
  void RestCity(bool isNeedRecycleAll);
  /// Where the cars' objects go, and the bar over each lane's booth.
  void SetScene(Node& carParent, std::vector<Ref<ProgressContent>> bars);
  /// The step, twice a second.
  void UpdateState();

  /// The toll station's lanes have changed: there is always one queue for each.
  void AddNewQueuePosition();
  void UpgradeHotelAddRoom(int num) { laveRooms += num; }
  /// A car drives out of town, and gives up its room if the hotel is to be told.
  void CarLeavingParking(int carId, bool isNeedNotifyHotel);

  /// -1 for a lane that is not built.
  int GetQueueWaitNumsByPosition(int position) const;
  int GetTotalQueueNums() const;
  /// Cars a minute that the lane's booth serves.
  double GetCooldownTime(int colIndex) const;
  /// Draws the number of visitors in a car.
  int GetPassengerNumber() const;
  static void SetCarDepth(Node& car, int lane);
  /// Whether a lane is jammed.
  bool Chocking() const { return chocking; }
  /// The rooms not yet promised to a car that has paid.
  int LaveRooms() const { return laveRooms; }

 private:
  // A car that has left its lane lives on in the callback of its last drive.
  using Car = std::shared_ptr<CarModel>;
  using Lane = std::deque<Car>;

  void GetCarIdByCityId();
  int ChooseLane() const;
  void CreateCar();
  CarComponent& SpawnCar() const;
  void UpdateCarState();
  void UpdateLane(Lane& lane);
  static void MoveUp(const Car& car, int position, CarModelState moving);
  static void HanldResult(CarModel& car, bool success, int index, CarModelState beforeState);
  /// Runs the booth's service; true once the car may pay.
  bool Serve(CarModel& car);
  void Pay(Lane& lane);
  void Park(CarModel& car);
  void CheckTraffic();
  ProgressContent* BarOf(const CarModel& car) const;

  std::vector<Lane> carQueueDic;
  bool isInit = false;
  bool isStart = false;
  std::int64_t lastRefrashCarTimetemp = 0;
  Ref<Node> carParentGo;
  std::vector<Ref<ProgressContent>> progressContentArray;
  int laveRooms = 0;
  bool chocking = false;
  std::vector<int> currentEnableUseCarIdList;
};

}  // namespace seafront::inline TollStation
