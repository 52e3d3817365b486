#pragma once

#include <cstdint>

#include "platform/base/Runtime.h"

namespace seafront {

/// Engine time: seconds of play since launch. It advances once per frame and stands still within one.
class Time {
 public:
  static constexpr float kFrameStep = 1.0F / 60;
  static constexpr float kFixedStep = 0.02F;

  static double Now() { return Runtime::Get<Time>().now; }
  /// The duration of the current frame.
  static float Delta() { return Runtime::Get<Time>().delta; }
  static std::int64_t Frame() { return Runtime::Get<Time>().frame; }

  /// Begins the next frame. For the frame loop alone.
  void Advance(float seconds) {
    now += seconds;
    delta = seconds;
    ++frame;
  }

 private:
  double now = 0;
  float delta = 0;
  std::int64_t frame = 0;
};

}  // namespace seafront
