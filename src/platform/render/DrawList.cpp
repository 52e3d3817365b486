#include "platform/render/DrawList.h"

#include <glm/common.hpp>

namespace seafront {
namespace {

/// Both bound the work of finding an earlier batch that a mesh may join.
constexpr size_t kBatchesLookedBack = 12;
constexpr size_t kAreasKeptApart = 64;

/// Returns the copies.
template <class T>
std::span<T> Append(std::vector<T>& to, const std::vector<T>& items) {
  return {to.insert(to.end(), items.begin(), items.end()), items.size()};
}

}  // namespace

void DrawList::Begin(PixelSize newSize, float newPixelsPerUnit, Color newBackground) {
  size = newSize;
  pixelsPerUnit = newPixelsPerUnit;
  background = newBackground;
  clip = Screen();
  vertices.clear();
  used = 0;
}

void DrawList::SetClip(const Rect& area) {
  const Rect inside = Screen().Intersection(area);
  clip = {glm::round(inside.min), glm::round(inside.max)};
}

void DrawList::Add(const Mesh& mesh, const Affine& toPixels, const Paint& paint, PackedColor tint) {
  const Rect bounds = toPixels.Bounds(mesh.bounds);
  if (mesh.Empty() || !bounds.Overlaps(clip)) return;
  const Rect area = bounds.Intersection(clip);
  if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;

  Batch& batch = BatchFor(paint, area);
  if (batch.covered.size() < kAreasKeptApart) {
    batch.covered.push_back(area);
  } else {
    batch.covered.back() = batch.covered.back().Union(area);
  }

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::uint32_t& index : Append(batch.indices, mesh.indices)) index += first;
  const Affine transform = toPixels;  // A copy, which the writes below cannot be taken to change.
  for (Vertex& vertex : Append(vertices, mesh.vertices)) {
    vertex.position = transform.Point(vertex.position);
    vertex.color = vertex.color == PackedColor() ? tint : vertex.color * tint;
  }
}

void DrawList::Cover(const Rect& area) {
  const Rect hidden = area.Intersection(clip);
  const Rect pixelCentres{Vec2(0.5F), Screen().max - 0.5F};
  if (!hidden.Contains(pixelCentres.min) || !hidden.Contains(pixelCentres.max)) return;
  vertices.clear();
  used = 0;
}

/// A mesh may slip under later batches that it does not touch, so a column of buttons with captions takes two calls.
DrawList::Batch& DrawList::BatchFor(const Paint& paint, const Rect& area) {
  for (size_t back = 1; back <= std::min(used, kBatchesLookedBack); ++back) {
    Batch& batch = batches[used - back];
    if (batch.paint == paint && batch.clip == clip) return batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& covered) { return covered.Overlaps(area); })) break;
  }
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.paint = paint;
  batch.clip = clip;
  batch.indices.clear();
  batch.covered.clear();
  return batch;
}

}  // namespace seafront
