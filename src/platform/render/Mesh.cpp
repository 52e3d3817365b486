/*
 * Builds triangle meshes and cuts them along a line, with colours packed to premultiplied bytes.
 * Vertices enter through `Add`, which keeps `bounds` around them. `AddRect` and `Cut` hand their
 * polygons to `AddFan`, which is where triangles get their indices.
 */
#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>

namespace seafront {
namespace {

/// Written so that not-a-number comes out as 0.
std::uint8_t ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact for what is not negative, and this runs for every vertex.
  return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * 255 + 0.5F) : 0;
}

// Rounds to nearest and keeps 255 as one: 255 and 200 give 200, while 128 and 128 give 64.
std::uint8_t Modulate(int a, int b) { return (a * b + 127) / 255; }

}  // namespace

PackedColor::PackedColor(const Color& color)
    : r(ToByte(color.r * color.a)), g(ToByte(color.g * color.a)), b(ToByte(color.b * color.a)), a(ToByte(color.a)) {}

PackedColor PackedColor::operator*(PackedColor other) const {
  other.r = Modulate(r, other.r);
  other.g = Modulate(g, other.g);
  other.b = Modulate(b, other.b);
  other.a = Modulate(a, other.a);
  return other;
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  bounds = {};
}

std::uint32_t Mesh::Add(const Vertex& vertex) {
  const Rect point{vertex.position, vertex.position};
  // The first vertex replaces the box instead of widening it, so the test must come before the
  // vertex is stored.
  bounds = vertices.empty() ? point : bounds.Union(point);
  vertices.push_back(vertex);
  return vertices.size() - 1;
}

void Mesh::AddFan(std::span<const Vertex> corners) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Vertex& corner : corners) Add(corner);
  // Four corners added after ten vertices give (10, 11, 12) and (10, 12, 13). Fewer than three
  // corners leave vertices but no triangle.
  for (std::uint32_t i = first + 2; i < vertices.size(); ++i) indices.insert(indices.end(), {first, i - 1, i});
}

void Mesh::AddRect(const Rect& area, const Rect& uv, PackedColor bottom, PackedColor top) {
  if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  AddFan(std::array<Vertex, 4>{{{area.min, uv.min, bottom},
                                {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom},
                                {area.max, uv.max, top},
                                {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top}}});
}

Mesh Mesh::Cut(Vec2 point, Vec2 inward) const {
  const auto depthOf = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, inward); };
  Mesh kept;
  std::vector<Vertex> corners;
  for (size_t first = 0; first < indices.size(); first += 3) {
    corners.clear();
    for (size_t i = 0; i < 3; ++i) {
      const Vertex& from = vertices[indices[first + i]];
      const Vertex& to = vertices[indices[first + (i + 1) % 3]];
      if (depthOf(from) >= 0) corners.push_back(from);
      // A corner exactly on the line gives a product of 0 and was already kept above, so it is not
      // added twice.
      if (depthOf(from) * depthOf(to) >= 0) continue;
      // Depths of 3 and -1 cross at 3/4 of the edge. Being a ratio, this works for an `inward` of
      // any length.
      const float t = depthOf(from) / (depthOf(from) - depthOf(to));
      corners.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    // A triangle that only touches the line leaves one or two corners, which would otherwise widen
    // `bounds`.
    if (corners.size() >= 3) kept.AddFan(corners);
  }
  return kept;
}

void Mesh::Append(const Mesh& other) {
  // The indices go first, while the vertex count is still the offset they need.
  for (const std::uint32_t index : other.indices) indices.push_back(vertices.size() + index);
  for (const Vertex& vertex : other.vertices) Add(vertex);
}

}  // namespace seafront
