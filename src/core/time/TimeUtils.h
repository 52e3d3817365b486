#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

namespace seafront::inline GameUtils {

/// The current time, arithmetic on UTC days, and the texts of countdowns. Times are seconds since 1970 in UTC.
class TimeUtils {
 public:
  using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
  /// A reading of the device's wall clock.
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  struct DayText {
    std::string answer;
    bool hasDays = false;
  };

  static constexpr UtcTime Epoch{};
  static constexpr int Minute_To_Second = 60;
  static constexpr int Hour_To_Second = 3600;
  static constexpr int Day_To_Second = 86400;

  static std::int64_t GetCurrentUTSeconds();
  static std::int64_t GetCurrentUTCMilliSeconds();
  static std::int64_t GetUTCMilliSecondsByDateTime(UtcTime time) { return (time - Epoch).count(); }
  static std::int64_t GetUTCMilliSecondsByDateTime(LocalTime time);
  /// The time from a wait's `start` to `now`. If the device's clock was set back before the start, the wait starts
  /// again, where it would otherwise stand still until the clock had caught up.
  static std::int64_t Waited(std::int64_t& start, std::int64_t now) {
    start = std::min(start, now);
    return now - start;
  }
  /// Keeps a period that began at `start` from growing when the device's clock is set back: the start moves back with
  /// the clock since `seen` (the clock when last looked at, 0 before the first look), and never lies ahead of `now`.
  /// Returns whether the start moved.
  static bool FollowClock(std::int64_t& start, std::int64_t& seen, std::int64_t now) {
    const std::int64_t before = start;
    if (seen > now) start -= seen - now;
    start = std::min(start, now);
    seen = now;
    return start != before;
  }
  static std::int64_t GetTomorrowBeginUTCSconds();
  static UtcTime FromEpochSeconds(double totalSeconds);
  static LocalTime LocalNow();
  /// The device's own date as yyyyMMdd.
  static int LocalDate();

  static bool IsSameDay(std::int64_t day1, std::int64_t day2) { return GetDaysBetween(day1, day2) == 0; }
  static int GetDaysBetween(std::int64_t day1, std::int64_t day2);
  static bool IsNextDay(std::int64_t lastTime, std::int64_t currentTime);
  /// The date as yyyyMMdd.
  static int GetDaTimeDate(std::int64_t totalSeconds);
  static bool IsSameData(int day1, int day2) { return day2 == GetDaTimeDate(day1); }
  static std::int64_t HourToSeconds(double hour);
  static std::int64_t DayToSeconds(int day) { return std::int64_t{day} * Day_To_Second; }

  /// "25h 01m 01s" with words, else "25:01:01".
  static std::string GetTimeHour(double time, bool isHadWords);
  /// "01d 01h 01m", or "01h 01m 01s" below a day.
  static DayText GetTimeDayWithFlag(double time);
  /// "24h 00m 00s", or "00m 59s" below an hour.
  static std::string GetTimeDay(double time);
  /// "24:30:00", or "01:05" below an hour.
  static std::string GetTimeByTwoDisplay(double time);
};

}  // namespace seafront::inline GameUtils
