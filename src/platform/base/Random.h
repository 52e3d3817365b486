#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace seafront {

/// A small seedable generator that gives the same numbers on every machine (SplitMix64).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// The generator of the game's rules, seeded by the host.
  static Random& Shared();
  /// The generator of things that are only looked at, so that an effect never changes what the rules draw.
  static Random& Cosmetic();

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 up to but not including 1.
  double Unit();
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state;
};

}  // namespace seafront
