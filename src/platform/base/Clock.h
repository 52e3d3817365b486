#pragma once

#include <chrono>

namespace seafront {

/// The device's calendar clock and time zone. The player can set both to anything.
class Clock {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  virtual ~Clock() = default;
  virtual TimePoint UtcNow() const = 0;
  /// How far local time is ahead of UTC at that moment.
  virtual std::chrono::seconds LocalOffset(TimePoint moment) const = 0;
};

}  // namespace seafront
