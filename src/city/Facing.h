#pragma once

#include "platform/base/Math.h"

namespace seafront {

/// Where a figure looks, as a position in its list of four sprites: right or left, up or down.
enum Facing { R_U = 0, R_D = 1, L_U = 2, L_D = 3 };

inline Facing FacingAlong(Vec2 way) {
  const bool up = way.y > 0;
  return way.x < 0 ? (up ? L_U : L_D) : (up ? R_U : R_D);
}

}  // namespace seafront
