#pragma once

#include <array>

#include "platform/base/Math.h"

namespace seafront {

/// One finger on the screen, as of this frame. Points are in design units from the screen's centre, y up.
struct Touch {
  enum class Phase { Began, Held, Ended };

  /// The mean movement per frame over the last few frames: how hard a finger that lifts now flings.
  Vec2 Fling() const {
    Vec2 sum = delta;
    for (const Vec2 step : earlier) sum += step;
    return sum / static_cast<float>(earlier.size() + 1);
  }

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 start{};
  Vec2 position{};
  Vec2 delta{};          ///< The movement in this frame.
  bool dragged = false;  ///< It has been too far from its start to be a tap.
  std::array<Vec2, 4> earlier{};
};

}  // namespace seafront
