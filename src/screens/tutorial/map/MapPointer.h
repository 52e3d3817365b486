#pragma once

#include "core/base/ComponentBase.h"

namespace seafront::inline Guide {

/// A pointer on the map, which shows only while no window stands between the map and the player's finger.
class MapPointer final : public ComponentBase {
  void OnComponentUpdate() override;
};

}  // namespace seafront::inline Guide
