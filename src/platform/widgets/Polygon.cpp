/*
 * Fills an outline with one colour and surrounds it with a rim that fades to nothing. BuildMesh
 * triangulates the outline and discards the old rim; Draw builds a new one once it knows how wide
 * it must be. The outline runs anticlockwise without repeated neighbours, which the normals and
 * the signed area rely on.
 */
#include "platform/widgets/Polygon.h"

#include <glm/geometric.hpp>

#include "platform/render/Triangulation.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kFeatherPixels = 1.4F;
/// Keeps the rim of a sharp corner from shooting out.
constexpr float kLeastMitre = 0.3F;
/// Sparing the blending pays for a draw call of its own only from this share of the screen.
constexpr float kUnblendedShare = 0.5F;

// A quarter turn clockwise points out of an anticlockwise outline: the edge from (0, 0) to (1, 0)
// gives (0, -1). The two points must differ.
Vec2 OutwardNormal(Vec2 from, Vec2 to) { return Vec2(to.y - from.y, from.x - to.x) / Distance(from, to); }

}  // namespace

Rect Polygon::Bounds() const {
  if (points.empty()) return Widget::Bounds();
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = bounds.Union({point, point});
  return bounds;
}

void Polygon::Bind(Fields& fields) {
  Widget::Bind(fields);
  fields.Optional("feather", feather);
  if (!fields.Optional("points", points)) return;
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  if (points.size() < 3) fields.Fail("a polygon needs three different points");
  if (SignedArea(points) < 0) std::ranges::reverse(points);
}

void Polygon::BuildMesh(Mesh& built) {
  std::vector<Vec2> outline = points;
  if (outline.empty()) {
    const auto [min, max] = Bounds();
    outline = {min, {max.x, min.y}, max, {min.x, max.y}};
  }
  for (const Vec2 point : outline) built.Add({point});
  built.indices = Triangulate(outline);
  area = SignedArea(outline);
  // Zero stands for no rim, so the next Draw builds one for any other reach; a feather of zero
  // leaves it empty.
  rimReach = 0;
  rim.Clear();
}

std::optional<Rect> Polygon::Extent() {
  const auto inside = Widget::Extent();
  if (!inside) return std::nullopt;
  const float reach = feather.value_or(0) / kLeastMitre;
  return Rect{inside->min - reach, inside->max + reach};
}

void Polygon::Draw(const Canvas& canvas) {
  const PackedColor color = tint * Color{.a = canvas.alpha};
  const float pixels = area * Length(canvas.toPixels.x) * Length(canvas.toPixels.y);
  const Vec2 screen = canvas.picture.Screen().Size();
  // On a screen of 1000 by 800 an opaque polygon must cover 400,000 pixels to be drawn unblended.
  const bool unblended = color.a == PackedColor().a && pixels >= screen.x * screen.y * kUnblendedShare;
  canvas.picture.Add(mesh, canvas.toPixels, {unblended ? Paint::Program::Opaque : Paint::Program::Solid}, color);

  const float reach = feather.value_or(kFeatherPixels / canvas.picture.PixelsPerUnit());
  if (reach != rimReach) BuildRim(reach);
  canvas.picture.Add(rim, canvas.toPixels, {Paint::Program::Solid}, color);
}

// The rim lies wholly outside, so that polygons which share an edge leave no seam.
void Polygon::BuildRim(float reach) {
  rimReach = reach;
  rim.Clear();
  const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    const Vec2 corner = mesh.vertices[i].position;
    const Vec2 before = OutwardNormal(mesh.vertices[(i + count - 1) % count].position, corner);
    const Vec2 after = OutwardNormal(corner, mesh.vertices[next].position);
    // At a right angle the normals (0, -1) and (1, 0) give (1, -1), which sets both edges out by
    // the full reach.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kLeastMitre);
    rim.Add({corner});
    rim.Add({corner + mitre * reach, {}, Color{.a = 0}});
    // Each edge gets two triangles. Even indices lie on the outline and odd ones outside it, and
    // the modulo joins the last edge to the first corner.
    rim.indices.insert(rim.indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
  }
}

}  // namespace seafront
