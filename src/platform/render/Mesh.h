#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace seafront {

/// A colour as the renderer takes it: a byte a channel, with premultiplied alpha.
struct PackedColor {
  PackedColor() = default;
  explicit(false) PackedColor(const Color& color);

  PackedColor operator*(PackedColor other) const;
  bool operator==(const PackedColor&) const = default;

  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

struct Vertex {
  Vec2 position{};
  Vec2 uv{};
  PackedColor color;
};

/// Triangles in the space of the object that owns them.
struct Mesh {
  void Clear();
  bool Empty() const { return indices.empty(); }

  /// Returns the vertex's index.
  std::uint32_t Add(const Vertex& vertex);
  /// A convex polygon, or any that is all visible from its first corner.
  void AddFan(std::span<const Vertex> corners);
  /// `uv.min` goes to the area's bottom left corner and `uv.max` to its top right. An empty area adds nothing.
  void AddRect(const Rect& area, const Rect& uv, PackedColor bottom = {}, PackedColor top = {});
  /// What of this mesh lies on the side of the line through `point` that `inward` points to.
  Mesh Cut(Vec2 point, Vec2 inward) const;
  void Append(const Mesh& other);

  Rect bounds;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace seafront
