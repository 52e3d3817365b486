/*
 * Judges a single moment from what the car, toll and building managers report, returning at the
 * first test that holds, so a full hotel hides backed-up lanes and both hide a full queue.
 */
#include "soak/play/Bottleneck.h"

#include <algorithm>

#include "city/buildings/BuildingManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "core/base/InstanceManager.h"

namespace seafront {

Bottleneck BottleneckNow() {
  constexpr int kCarsOfABackedUpLane = 3;
  const CarManager& cars = InstanceManager::CarManager();
  if (cars.LaveRooms() <= 0) return Bottleneck::Rooms;
  // Only the total counts, not how it is spread: 4 booths need 12 queued cars.
  if (cars.GetTotalQueueNums() >= kCarsOfABackedUpLane * InstanceManager::TollStationManager().BuiltPointNum()) {
    return Bottleneck::Lanes;
  }
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  const int dearest = std::ranges::max(buildings.GetUnlockBuildingIdList(), {}, [&](int id) {
    return buildings.GetBuildingPrice(static_cast<BuildingType>(id)).CurrentDoubleNumber();
  });
  // Without runtime data there is no queue to compare.
  if (!buildings.CheckRunTimeDadaIsValid(dearest)) return Bottleneck::Billboard;
  const BuildingModel& service = buildings.GetRuntimeData(dearest);
  return service.FillInCount >= service.AllQueue ? Bottleneck::Seats : Bottleneck::Billboard;
}

}  // namespace seafront
