#pragma once

#include <functional>
#include <utility>

#include "platform/animation/Tween.h"

namespace seafront {

/// Moves a vehicle in a straight line at `speed` units a second. It replaces the move under way, whose end never comes.
inline void Glide(TweenPosition& tween, Vec2 start, Vec2 end, float speed, std::function<void()> arrived) {
  tween.SetOnFinished(std::move(arrived));
  tween.Run(start, end, Distance(start, end) / speed);
}

}  // namespace seafront
