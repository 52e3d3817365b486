/*
 * Reads the time from the system clock and the zone offset from the C library.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace seafront {

Clock::TimePoint SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset(TimePoint moment) const {
  // Rounds down, also for moments before 1970.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  std::tm local{};
  // A moment that cannot be converted counts as UTC.
  return std::chrono::seconds(localtime_r(&seconds, &local) == nullptr ? 0 : local.tm_gmtoff);
}

}  // namespace seafront
