/*
 * Turns a text into either a named easing function or a list of points, and evaluates it at a
 * time. Parse sets one of the two and guarantees at least two points in strictly rising time,
 * which Evaluate and Slope need for their divisions.
 */
#include "platform/animation/Curve.h"

#include <array>
#include <numbers>

#include "platform/templates/FieldValues.h"

namespace seafront {
namespace {

float EaseBackIn(float t) {
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower hops, each a parabola.
float EaseBounce(float t) {
  // The hops meet at height 1: at x = 2 the first gives 0.25 + 1 - 0.25 and the second 0.0625 + 1
  // - 0.0625.
  const float x = t * 2.75F;
  const auto hop = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5F, 0.25F);
  return x < 2.5F ? hop(2.25F, 0.0625F) : hop(2.625F, 0.015625F);
}

float EaseElastic(float t) {
  // The end is set apart because the formula would give about 1.0005 there, not 1.
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 20 / 3 * std::numbers::pi_v<float>);
}

struct NamedEasing {
  std::string_view name;
  float (*easing)(float);
};

constexpr std::array<NamedEasing, 9> kEasings{{
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"back", [](float t) { return 1 - EaseBackIn(1 - t); }},
    {"backIn", EaseBackIn},
    {"bounce", EaseBounce},
    {"elastic", EaseElastic},
    {"step", [](float t) { return std::floor(t); }},
}};

}  // namespace

std::optional<Curve> Curve::Parse(std::string_view text) {
  Curve curve;
  if (const auto* named = std::ranges::find(kEasings, text, &NamedEasing::name); named != kEasings.end()) {
    curve.easing = named->easing;
    return curve;
  }
  if (!ParseField(text, curve.points) || curve.points.size() < 2) return std::nullopt;
  const auto goesBack = [](Vec2 a, Vec2 b) { return b.x <= a.x; };
  if (std::ranges::adjacent_find(curve.points, goesBack) != curve.points.end()) return std::nullopt;
  return curve;
}

float Curve::Evaluate(float time) const {
  if (points.empty()) return easing != nullptr ? easing(Clamp01(time)) : Clamp01(time);
  if (time <= points.front().x) return points.front().y;
  // Written as a negation so that a time that is not a number also ends here, and the search below
  // finds a point on both sides.
  if (!(time < points.back().x)) return points.back().y;
  const auto next = static_cast<size_t>(std::ranges::upper_bound(points, time, {}, &Vec2::x) - points.begin());
  const Vec2 from = points[next - 1];
  const Vec2 span = points[next] - from;
  const float t = (time - from.x) / span.x;
  // A cubic Hermite segment. Between (0, 0) and (1, 1) both slopes are 1, so t = 0.25 gives
  // 0.15625 + 0.1875 * 0.5 = 0.25, a straight line.
  const float lean = Slope(next - 1) * (1 - t) - Slope(next) * t;
  return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * lean;
}

// The harmonic mean of the neighbouring secants keeps the curve between its points.
float Curve::Slope(size_t index) const {
  const auto secant = [this](size_t from) {
    return (points[from + 1].y - points[from].y) / (points[from + 1].x - points[from].x);
  };
  // An end point has one neighbour and uses its secant twice. Secants 1 and 3 give a slope of 1.5;
  // at a peak, a dip or a flat stretch the slope is 0.
  const float before = secant(index == 0 ? 0 : index - 1);
  const float after = secant(std::min(index, points.size() - 2));
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

bool ParseField(std::string_view text, Curve& value) {
  auto curve = Curve::Parse(text);
  if (curve) value = std::move(*curve);
  return curve.has_value();
}

}  // namespace seafront
