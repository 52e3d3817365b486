#include "platform/render/Triangulation.h"

#include <algorithm>
#include <numeric>

namespace seafront {
namespace {

/// Positive when the way from `a` through `b` to `c` turns left.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  double twice = 0;
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return static_cast<float>(twice / 2);
}

// Cuts off one ear after another: a convex corner whose triangle holds no other corner.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> triangles;
  for (size_t at = 0, misses = 0; left.size() >= 3;) {
    at %= left.size();
    const auto corners = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = outline[corners.begin()[0]];
    const Vec2 b = outline[corners.begin()[1]];
    const Vec2 c = outline[corners.begin()[2]];
    const auto isInside = [&](std::uint32_t index) {
      const Vec2 p = outline[index];
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    const double turn = Turn(a, b, c);
    const bool isEar = turn == 0 || (turn > 0 && std::ranges::none_of(left, isInside));
    // An outline that crosses itself may have no ear; giving up a corner then still brings the work to an end.
    if (!isEar && misses++ < left.size()) {
      ++at;
      continue;
    }
    if (turn > 0) triangles.insert(triangles.end(), corners);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at++));
    misses = 0;
  }
  return triangles;
}

}  // namespace seafront
