#pragma once

#include <cstdint>

#include "platform/scene/Ref.h"

namespace seafront {
class CarComponent;
}

namespace seafront::inline TollStation {

enum class CarModelState {
  Initial = 0,
  MovingToQueue = 1,  ///< From the edge of the map.
  StaticOfQueue = 2,
  MovingFoNext = 3,  ///< Moving up.
  WaitingPayed = 4,  ///< At the booth.
  MovingToParking = 5,
  Finsh = 6,
};

/// One car on its way in.
struct CarModel {
  CarModelState State = CarModelState::Initial;
  Ref<seafront::CarComponent> CarComponent;
  std::int64_t ArrivePayedPositionTimetemp = 0;  ///< UTC milliseconds at which the booth began to serve it.
  int ColIndex = 0;                              ///< Its lane.
  int CarId = 0;                                 ///< Its row in the table of cars.
};

}  // namespace seafront::inline TollStation
