#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace seafront {

using Vec2 = glm::vec2;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// The point at fraction `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// One straight step of at most `maxStep` that never overshoots the target.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
  const float distance = Distance(from, target);
  return distance <= maxStep || distance == 0 ? target : from + (target - from) / distance * maxStep;
}

/// An upright rectangle.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  Rect Union(const Rect& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// Scale, rotation and translation in the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return Direction(p) + origin; }

  /// The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Centre()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                               std::abs(x.y * size.x) + std::abs(y.y * size.y)});
  }

  /// A transform that flattens the plane has no inverse; it yields one that maps every point to zero.
  Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }
};

}  // namespace seafront
