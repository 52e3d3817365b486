#pragma once

#include <string_view>

namespace seafront {

/// Prints figures beside their targets, and remembers whether all were met.
class Report {
 public:
  struct Unit {
    std::string_view symbol;
    double size = 1;  ///< In what figures are given in: seconds, bytes or a plain count.
    int decimals = 0;
  };
  static constexpr Unit kMicroseconds{"us", 1e-6, 2};
  static constexpr Unit kMilliseconds{"ms", 1e-3, 3};
  static constexpr Unit kKilobytes{"kB", 1e3, 0};
  static constexpr Unit kMegabytes{"MB", 1e6, 1};
  static constexpr Unit kTimes{"x", 1, 1};
  static constexpr Unit kCount{"", 1, 0};

  // Targets are given in the unit.
  void AtMost(std::string_view what, double figure, double target, Unit unit);
  void AtLeast(std::string_view what, double figure, double target, Unit unit);
  /// A figure with no target.
  static void Note(std::string_view what, double figure, Unit unit);

  bool AllMet() const { return allMet; }

 private:
  void Judge(std::string_view what, double figure, Unit unit, std::string_view bound, double target, bool met);

  bool allMet = true;
};

}  // namespace seafront
