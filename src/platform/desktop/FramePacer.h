#pragma once

#include <chrono>

namespace seafront {

/// Keeps the game at 60 frames a second whatever the display does: when drawing is slow, several frames share a
/// picture.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::nanoseconds kPeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  /// Time lost beyond this, to a stall or a sleeping computer, is not made up.
  static constexpr int kMostFramesPerPicture = 15;

  explicit FramePacer(Moment start) : next(start) {}

  /// How many frames to run before the next picture; they then count as run.
  int TakeDueFrames(Moment now);
  Moment NextFrame() const { return next; }

 private:
  Moment next;
};

}  // namespace seafront
