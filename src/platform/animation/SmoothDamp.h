#pragma once

#include "platform/base/Math.h"

namespace seafront {

/// One step of a critically damped approach, which takes about `smoothTime` and never overshoots. The caller keeps
/// `velocity` from step to step.
inline Vec2 SmoothDamp(Vec2 from, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float seconds) {
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * seconds);
  const Vec2 goal = MoveTowards(from, target, maxSpeed * smoothTime);
  const Vec2 offset = from - goal;
  const Vec2 drift = (velocity + omega * offset) * seconds;
  velocity = (velocity - omega * drift) * decay;
  const Vec2 next = goal + (offset + drift) * decay;
  return Distance(from, next) < Distance(from, target) ? next : target;
}

}  // namespace seafront
