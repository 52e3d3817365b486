#pragma once

#include <cstdint>

#include "core/base/Singleton.h"
#include "core/time/TimeUtils.h"

namespace seafront {

/// The game clock: the time of the current frame, and the tick that advances the timed features once a second.
class GameTimeManager : public Singleton<GameTimeManager> {
 public:
  /// UTC seconds at the start of this frame.
  std::int64_t CurrentUtcSeconds() const { return currentUtcSeconds; }

  /// The step of every frame. It runs at most one tick, and missed seconds are never made up.
  void UpdateTime();

 private:
  /// The tick. Its list of calls is in app/Tick.cpp, where every manager is known.
  static void UpateState();

  std::int64_t currentUtcSeconds = TimeUtils::GetCurrentUTSeconds();
  double lastFreshTimeForSecond = 0;
};

}  // namespace seafront
