#pragma once

#include <array>

#include "support/Driver.h"

namespace seafront {

enum class Bottleneck { Billboard, Lanes, Rooms, Seats };
constexpr int kBottlenecks = 4;

/// Tells, minute by minute, what keeps the city from serving more visitors. It reads the map as a player would: the
/// attraction that charges most turns people away, the hotel is full, cars back up at the booths. With none of these,
/// the city could take more cars.
class BottleneckGauge {
 public:
  /// Takes the city as it is now for the time that has passed. Whether that closed a minute, whose verdict is then
  /// `Latest()`.
  bool Sample(Driver::Duration passed);

  /// Of the last full minute.
  Bottleneck Latest() const { return latest; }

  /// The shares of the last full minute in which the dearest attraction's queue was full, the hotel was full and the
  /// cars backed up at the booths. Several can hold at once, though the verdict names one.
  struct Shares {
    double queueFull = 0;
    double hotelFull = 0;
    double lanesBackedUp = 0;
  };
  Shares LatestShares() const { return latestShares; }

  /// Of all the minutes so far.
  int PercentOf(Bottleneck kind) const;

 private:
  struct Minute {
    Driver::Duration length{};
    Driver::Duration queueFull{};
    Driver::Duration hotelFull{};
    Driver::Duration lanesBackedUp{};

    Bottleneck Verdict() const;
  };

  Minute minute;
  Bottleneck latest = Bottleneck::Billboard;
  Shares latestShares;
  std::array<int, kBottlenecks> minutes{};
};

}  // namespace seafront
