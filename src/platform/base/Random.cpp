/*
 * Steps a 64-bit state and scrambles it into a number; the ranges, fractions and points all draw
 * on that.
 */
#include "platform/base/Random.h"

#include <numbers>

#include "platform/base/Runtime.h"

namespace seafront {
namespace {

struct RunGenerators {
  Random shared{Runtime::GetHost().seed};
  Random cosmetic{~Runtime::GetHost().seed};
};

}  // namespace

Random& Random::Shared() { return Runtime::Get<RunGenerators>().shared; }

Random& Random::Cosmetic() { return Runtime::Get<RunGenerators>().cosmetic; }

std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31U);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps a span wider than an int from overflowing.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return static_cast<float>(min + (double{max} - min) * Unit()); }

// The top 53 bits fit a double exactly, so the result never rounds up to 1.
double Random::Unit() { return static_cast<double>(Next() >> 11U) * 0x1.0p-53; }

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * std::numbers::pi_v<float>);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Range(0.0F, 1.0F));
}

}  // namespace seafront
