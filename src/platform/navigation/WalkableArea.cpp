/*
 * Finds shortest routes by building a graph of the corners that jut into the area. The constructor
 * orients each outline, stores its edges with an inset copy, and then works out the distance and
 * next hop between all pairs of corners. Route tries the straight line first, and otherwise joins
 * the corners seen from each end through those tables. The edges must all be in place before
 * corners are connected, since any edge can block a view.
 */
#include "platform/navigation/WalkableArea.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"

namespace seafront {
namespace {

/// How far inside the boundary corners and edge points lie: well above rounding error, well below what the eye sees.
constexpr float kInset = 0.25F;
// Sums with it stay infinite, so an unreachable leg never wins a comparison.
constexpr float kUnreachable = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Unit(Vec2 v) { return v / Length(v); }

// An end level with the point counts as not above it, so a ray through a shared vertex is not
// counted twice. A level edge fails the first test, which also keeps the division from being by
// zero.
bool RayToRightCrosses(Vec2 point, Vec2 from, Vec2 to) {
  return (from.y > point.y) != (to.y > point.y) &&
         point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
}

bool Surrounds(const WalkableArea::Outline& outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    inside ^= RayToRightCrosses(point, outline[i], outline[(i + 1) % outline.size()]);
  }
  return inside;
}

// Sums twice the signed area, which is positive for an anticlockwise outline with y up.
bool RunsAnticlockwise(const WalkableArea::Outline& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area > 0;
}

Vec2 ClosestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
  return Lerp(from, to, Clamp01(Dot(point - from, to - from) / Dot(to - from, to - from)));
}

}  // namespace

WalkableArea::WalkableArea(const std::vector<Outline>& outlines) {
  if (outlines.empty()) Raise("A walkable area needs an outline");
  for (const Outline& outline : outlines) {
    if (outline.size() < 3) Raise("An outline of a walkable area needs three points");
    // Testing one point is enough because outlines do not cross. An outline within one other is a
    // hole; one within two, such as an island in a hole, is solid again.
    const auto isAround = [&](const Outline& other) { return &other != &outline && Surrounds(other, outline[0]); };
    AddOutline(outline, std::ranges::count_if(outlines, isAround) % 2 == 1);
  }
  ConnectCorners();
}

WalkableArea WalkableArea::FromJson(std::string_view text) {
  const auto document = nlohmann::json::parse(text);
  std::vector<Outline> outlines;
  // A missing list or a point with fewer than two numbers raises; further numbers in a point are
  // ignored.
  for (const auto& points : document.at("outlines")) {
    Outline& outline = outlines.emplace_back();
    for (const auto& point : points) outline.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
  }
  return WalkableArea(outlines);
}

bool WalkableArea::Contains(Vec2 point) const {
  bool inside = false;
  for (const Edge& edge : edges) inside ^= RayToRightCrosses(point, edge.from, edge.to);
  return inside;
}

Vec2 WalkableArea::ClosestEdgePoint(Vec2 point) const {
  Vec2 closest = edges.front().innerFrom;
  float shortest = kUnreachable;
  for (const Edge& edge : edges) {
    const Vec2 candidate = ClosestOnSegment(point, edge.innerFrom, edge.innerTo);
    const float distance = Distance(point, candidate);
    // In a very narrow place the inset edge can lie beyond the opposite boundary, so candidates
    // outside the area are passed over.
    if (distance < shortest && Contains(candidate)) {
      closest = candidate;
      shortest = distance;
    }
  }
  return closest;
}

std::vector<Vec2> WalkableArea::Route(Vec2 start, Vec2 goal) const {
  if (!Contains(goal)) return {};
  std::vector<Vec2> route{start};
  // The search then continues from this inner point, while the original start stays first in the
  // route.
  if (!Contains(start)) route.push_back(ClosestEdgePoint(start));

  if (std::vector<const Edge*> obstacles; !CanSee(route.back(), goal, obstacles)) {
    const std::vector<Sighting> exits = CornersSeenFrom(goal);
    float shortest = kUnreachable;
    size_t first = 0;
    size_t last = 0;
    for (const Sighting& entry : CornersSeenFrom(route.back())) {
      for (const Sighting& exit : exits) {
        // A corner is at distance 0 from itself, so a route with a single bend is covered by the
        // same sum.
        const float length = entry.distance + distances[entry.corner * corners.size() + exit.corner] + exit.distance;
        if (length < shortest) std::tie(shortest, first, last) = std::tuple(length, entry.corner, exit.corner);
      }
    }
    if (shortest == kUnreachable) return {};
    // Follows the next hops up to but not including the last corner, which is added after the
    // loop.
    for (size_t at = first; at != last; at = nextHop[at * corners.size() + last]) route.push_back(corners[at].position);
    route.push_back(corners[last].position);
  }
  route.push_back(goal);
  return route;
}

void WalkableArea::AddOutline(Outline outline, bool isHole) {
  // From here on the area is on the left of every edge.
  if (RunsAnticlockwise(outline) == isHole) std::ranges::reverse(outline);

  const size_t count = outline.size();
  Outline inner;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 in = Unit(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 out = Unit(outline[(i + 1) % count] - outline[i]);
    // Adds the left normals of both edges and scales the sum so that the point lies one unit from
    // each. For a corner at (10, 0) with in = (1, 0) and out = (0, 1), the mitre is (-1, 1), and
    // the inset point is (9.75, 0.25).
    const Vec2 mitre = Vec2{-in.y - out.y, in.x + out.x} / (1 + Dot(in, out));
    // A repeated point makes a unit vector NaN, and doubling back makes the divisor zero; both
    // show up here as a sum that is not finite.
    if (!std::isfinite(mitre.x + mitre.y)) Raise("An outline of a walkable area repeats a point or doubles back");
    inner.push_back(outline[i] + mitre * kInset);
    // With the area on the left, a right turn is a corner that juts into it. Other corners are
    // never needed as bends.
    if (Cross(in, out) < 0) corners.push_back({inner.back(), -in, out});
  }
  for (size_t i = 0; i < count; ++i) {
    edges.push_back({outline[i], outline[(i + 1) % count], inner[i], inner[(i + 1) % count]});
  }
}

void WalkableArea::ConnectCorners() {
  const size_t count = corners.size();
  distances.assign(count * count, kUnreachable);
  nextHop.resize(count * count);
  for (size_t from = 0; from < count; ++from) {
    // Seeds the tables with the direct views; a corner also sees itself, which sets the diagonal
    // to 0.
    for (const auto [to, distance] : CornersSeenFrom(corners[from].position)) {
      distances[from * count + to] = distance;
      nextHop[from * count + to] = static_cast<std::uint32_t>(to);
    }
  }
  // The Floyd-Warshall algorithm: the intermediate corner must be the outermost loop, so that each
  // pass builds on routes through the earlier ones.
  for (size_t via = 0; via < count; ++via) {
    const float* onwards = &distances[via * count];
    for (size_t from = 0; from < count; ++from) {
      float* best = &distances[from * count];
      if (best[via] == kUnreachable) continue;
      for (size_t to = 0; to < count; ++to) {
        if (best[via] + onwards[to] >= best[to]) continue;
        best[to] = best[via] + onwards[to];
        // The first step towards the target is now the first step towards the intermediate corner.
        nextHop[from * count + to] = nextHop[from * count + via];
      }
    }
  }
}

bool WalkableArea::CanSee(Vec2 from, Vec2 to, std::vector<const Edge*>& obstacles) const {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const auto blocks = [&](const Edge& edge) {
    const float ax = edge.from.x - from.x;
    const float ay = edge.from.y - from.y;
    const float bx = edge.to.x - from.x;
    const float by = edge.to.y - from.y;
    // Two edges judge their shared point alike, so no view slips out between them.
    if ((dx * ay > dy * ax) == (dx * by > dy * bx)) return false;
    // Negative when the two ends of the view lie on opposite sides of the edge's line. An end
    // exactly on that line gives 0 and does not block.
    return (ax * by - ay * bx) * ((ax - dx) * (by - dy) - (ay - dy) * (bx - dx)) < 0;
  };
  // The list holds pointers into the edges, so it must not outlive a change to them.
  if (std::ranges::any_of(obstacles, [&](const Edge* edge) { return blocks(*edge); })) return false;
  const auto found = std::ranges::find_if(edges, blocks);
  if (found != edges.end()) obstacles.push_back(&*found);
  return found == edges.end();
}

std::vector<WalkableArea::Sighting> WalkableArea::CornersSeenFrom(Vec2 point) const {
  std::vector<Sighting> sightings;
  std::vector<const Edge*> obstacles;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Corner& corner = corners[i];
    // A route only ever brushes past a corner; one that the view runs into head on is of no use.
    const Vec2 view = corner.position - point;
    const float previousSide = Cross(view, corner.toPrevious);
    const float nextSide = Cross(view, corner.toNext);
    // Each side value is the viewer's distance from the line through one of the corner's edges.
    // Opposite signs mean the view runs in between the two edges. The margin of 4 * 0.25 = 1 unit
    // keeps corners seen nearly along an edge, since their positions are inset.
    const bool isHeadOn =
        previousSide * nextSide < 0 && std::min(std::abs(previousSide), std::abs(nextSide)) > 4 * kInset;
    if (!isHeadOn && CanSee(point, corner.position, obstacles)) sightings.push_back({i, Length(view)});
  }
  return sightings;
}

}  // namespace seafront
