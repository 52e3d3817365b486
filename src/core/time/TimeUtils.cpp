/*
 * Reads the device's clock, does day arithmetic and writes countdown texts. Day numbers come from
 * dividing seconds by 86400, so days change at midnight UTC, except where the local offset is
 * added first. The countdown texts share one split into hours, minutes and seconds.
 */
#include "core/time/TimeUtils.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Numeric.h"
#include "platform/base/Runtime.h"

namespace seafront::inline GameUtils {
namespace {

constexpr int kHoursOfADay = 24;
constexpr std::int64_t kLastSecondOfTheCalendar = 253402300799;  // The end of the year 9999.

struct Countdown {
  explicit Countdown(double time) {
    // Rounding to milliseconds before cutting to seconds absorbs floating-point error: 59.9996
    // counts as 60, but 59.9 as 59. Negative times become 0.
    const auto total = Truncate<std::int64_t>(std::max(time, 0.0) * 1000 + 0.5) / 1000;
    // Hours are not wrapped at a day: 90061 seconds give 25 hours, 1 minute and 1 second.
    totalHours = total / TimeUtils::Hour_To_Second;
    minutes = total / 60 % 60;
    seconds = total % 60;
  }

  std::int64_t totalHours;
  std::int64_t minutes;
  std::int64_t seconds;
};

const Clock& DeviceClock() { return *Runtime::GetHost().clock; }

}  // namespace

std::int64_t TimeUtils::GetCurrentUTSeconds() { return GetCurrentUTCMilliSeconds() / 1000; }

std::int64_t TimeUtils::GetCurrentUTCMilliSeconds() { return GetUTCMilliSecondsByDateTime(DeviceClock().UtcNow()); }

std::int64_t TimeUtils::GetUTCMilliSecondsByDateTime(LocalTime time) {
  // The offset belongs to the moment that is sought, so a first guess at that moment chooses it.
  const UtcTime reading(time.time_since_epoch());
  const UtcTime guess = reading - DeviceClock().LocalOffset(reading);
  // The argument is a UtcTime, so this picks the other overload and does not recurse.
  return GetUTCMilliSecondsByDateTime(reading - DeviceClock().LocalOffset(guess));
}

std::int64_t TimeUtils::GetTomorrowBeginUTCSconds() {
  // Exactly at midnight this gives the following midnight, a full day ahead.
  return (GetCurrentUTSeconds() / Day_To_Second + 1) * Day_To_Second;
}

TimeUtils::UtcTime TimeUtils::FromEpochSeconds(double totalSeconds) {
  return Epoch + std::chrono::milliseconds(Truncate<std::int64_t>(std::round(totalSeconds * 1000)));
}

TimeUtils::LocalTime TimeUtils::LocalNow() {
  const UtcTime now = DeviceClock().UtcNow();
  return LocalTime(now.time_since_epoch() + DeviceClock().LocalOffset(now));
}

int TimeUtils::LocalDate() {
  // The local reading is passed on as if it were UTC, which makes the result the local date.
  return GetDaTimeDate(std::chrono::floor<std::chrono::seconds>(LocalNow()).time_since_epoch().count());
}

int TimeUtils::GetDaysBetween(std::int64_t day1, std::int64_t day2) {
  // Counts the midnights between the two times, not full days: 86399 and 86400 are one day apart,
  // 0 and 86399 none.
  return Truncate(static_cast<double>(std::abs(day1 / Day_To_Second - day2 / Day_To_Second)));
}

bool TimeUtils::IsNextDay(std::int64_t lastTime, std::int64_t currentTime) {
  // True for any later day, not just the following one.
  return !IsSameDay(lastTime, currentTime) && lastTime < currentTime;
}

int TimeUtils::GetDaTimeDate(std::int64_t totalSeconds) {
  using namespace std::chrono;
  // The clamp keeps the year small enough for the date to fit an int.
  const seconds moment(std::clamp(totalSeconds, -kLastSecondOfTheCalendar, kLastSecondOfTheCalendar));
  // Flooring puts moments before 1970 on the right day: -1 gives 19691231.
  const year_month_day date(floor<days>(sys_seconds(moment)));
  return int{date.year()} * 10000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

std::int64_t TimeUtils::HourToSeconds(double hour) { return Truncate<std::int64_t>(hour * Hour_To_Second); }

std::string TimeUtils::GetTimeHour(double time, bool isHadWords) {
  const Countdown left(time);
  return Format(isHadWords ? "{0:D2}h {1:D2}m {2:D2}s" : "{0:D2}:{1:D2}:{2:D2}", left.totalHours, left.minutes,
                left.seconds);
}

TimeUtils::DayText TimeUtils::GetTimeDayWithFlag(double time) {
  const Countdown left(time);
  const std::int64_t days = left.totalHours / kHoursOfADay;
  if (days <= 0) return {GetTimeHour(time, true), false};
  return {Format("{0:D2}d {1:D2}h {2:D2}m", days, left.totalHours % kHoursOfADay, left.minutes), true};
}

std::string TimeUtils::GetTimeDay(double time) {
  const Countdown left(time);
  return left.totalHours <= 0 ? Format("{0:D2}m {1:D2}s", left.minutes, left.seconds) : GetTimeHour(time, true);
}

std::string TimeUtils::GetTimeByTwoDisplay(double time) {
  const Countdown left(time);
  return left.totalHours <= 0 ? Format("{0:D2}:{1:D2}", left.minutes, left.seconds) : GetTimeHour(time, false);
}

}  // namespace seafront::inline GameUtils
