#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Node.h"

namespace seafront {

/// Moves the object one frame's way towards a point of its parent's space. True once it is close enough to turn.
inline bool StepToWaypoint(Node& mover, Vec2 waypoint, float speed) {
  constexpr float kTurningDistance = 10;
  mover.SetPosition(MoveTowards(mover.Position(), waypoint, speed));
  return Distance(mover.Position(), waypoint) <= kTurningDistance;
}

}  // namespace seafront
