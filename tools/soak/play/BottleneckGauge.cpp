/*
 * Adds up how long the dearest queue, the hotel and the lanes were full, and after at least a
 * minute turns the sums into shares and one verdict. Sample() credits the whole time passed to the
 * state found at the call. The verdicts are counted by kind, and PercentOf() reads those counts.
 */
#include "soak/play/BottleneckGauge.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "city/buildings/BuildingManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "core/base/InstanceManager.h"

namespace seafront {
namespace {

constexpr int kCarsOfABackedUpLane = 3;
/// A queue that is full for this share of the time turns away that share of the visitors.
constexpr double kManyTurnedAway = 1.0 / 3;

bool IsDearestQueueFull() {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  const int dearest = std::ranges::max(buildings.GetUnlockBuildingIdList(), {}, [&](int id) {
    return buildings.GetBuildingPrice(static_cast<BuildingType>(id)).CurrentDoubleNumber();
  });
  if (!buildings.CheckRunTimeDadaIsValid(dearest)) return false;
  const BuildingModel& service = buildings.GetRuntimeData(dearest);
  return service.FillInCount >= service.AllQueue;
}

}  // namespace

bool BottleneckGauge::Sample(Driver::Duration passed) {
  const CarManager& cars = InstanceManager::CarManager();
  minute.length += passed;
  if (IsDearestQueueFull()) minute.queueFull += passed;
  if (cars.LaveRooms() <= 0) minute.hotelFull += passed;
  if (cars.GetTotalQueueNums() >= kCarsOfABackedUpLane * InstanceManager::TollStationManager().BuiltPointNum()) {
    minute.lanesBackedUp += passed;
  }
  if (minute.length < 1min) return false;
  // Divided by the real length, as the last sample may carry the minute past 60 seconds. This must
  // come before the exchange below, which empties the sums.
  latestShares = {.queueFull = minute.queueFull / minute.length,
                  .hotelFull = minute.hotelFull / minute.length,
                  .lanesBackedUp = minute.lanesBackedUp / minute.length};
  latest = std::exchange(minute, {}).Verdict();
  ++minutes.at(static_cast<size_t>(latest));
  return true;
}

int BottleneckGauge::PercentOf(Bottleneck kind) const {
  // Multiplying first keeps the integer division useful: 1 minute of 3 gives 33. Before the first
  // verdict the divisor is 1, so the result is 0.
  return 100 * minutes.at(static_cast<size_t>(kind)) / std::max(1, std::reduce(minutes.begin(), minutes.end()));
}

// From the far end backwards, since a full hotel backs the lanes up too.
Bottleneck BottleneckGauge::Minute::Verdict() const {
  // 21 of 60 seconds give Seats, even with the hotel full throughout.
  if (queueFull > length * kManyTurnedAway) return Bottleneck::Seats;
  if (hotelFull > length / 2) return Bottleneck::Rooms;
  return lanesBackedUp > length / 2 ? Bottleneck::Lanes : Bottleneck::Billboard;
}

}  // namespace seafront
