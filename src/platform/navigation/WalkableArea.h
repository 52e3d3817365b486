#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace seafront {

/// A region of the plane bounded by polygons, and the shortest routes inside it.
///
/// A shortest route bends only at corners that jut into the region. The routes between all such corners are worked out
/// once, so a search only has to find which corners its two ends can see.
class WalkableArea {
 public:
  using Outline = std::vector<Vec2>;

  /// A point is inside when an odd number of the outlines surround it. They may run either way but must not cross.
  explicit WalkableArea(const std::vector<Outline>& outlines);
  /// From `{"outlines": [[[x, y], ...], ...]}`.
  static WalkableArea FromJson(std::string_view text);

  bool Contains(Vec2 point) const;
  /// The nearest point of the boundary, moved just far enough inwards that `Contains` holds for it.
  Vec2 ClosestEdgePoint(Vec2 point) const;
  /// From `start` to `goal`, both included; empty when there is no way. A start outside first steps inside.
  std::vector<Vec2> Route(Vec2 start, Vec2 goal) const;

 private:
  struct Edge {
    Vec2 from;
    Vec2 to;
    Vec2 innerFrom;  ///< The same edge, a little inside the area.
    Vec2 innerTo;
  };
  struct Corner {
    Vec2 position;  ///< A little inside the area.
    Vec2 toPrevious;
    Vec2 toNext;
  };
  struct Sighting {
    size_t corner;
    float distance;
  };

  void AddOutline(Outline outline, bool isHole);
  void ConnectCorners();
  /// `obstacles` remembers the edges that blocked earlier views from the same place; they are tried first.
  bool CanSee(Vec2 from, Vec2 to, std::vector<const Edge*>& obstacles) const;
  std::vector<Sighting> CornersSeenFrom(Vec2 point) const;

  std::vector<Edge> edges;
  std::vector<Corner> corners;
  std::vector<float> distances;        // Corner by corner.
  std::vector<std::uint32_t> nextHop;  // Corner by corner.
};

}  // namespace seafront
