/*
 * Works out a widget's rectangle, keeps its triangles and paints them with its tint and material.
 * A changed width or height only clears `shaped`; the next `Extent` rebuilds the mesh, so `Draw`
 * must come after it. `DrawTextured` then turns the material's shader into a paint program, a
 * colour and, for one shader, a narrower clip.
 */
#include "platform/widgets/Widget.h"

#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kGrayLevel = 0.5F;
constexpr float kSweepHalfWidth = 0.2F;  // In widths of the widget.
constexpr float kSweepSlant = 0.5F;

/// `Paint::sweep` for a slanted band that crosses the middle of `area` at `offset` widths from its left edge.
glm::vec3 SweepAcross(const Rect& area, float offset) {
  // A 100 by 40 area with its corner at the origin and offset 0.5 gives (0.05, -0.025, -2):
  // multiplied with (x, y, 1) and summed, that is 0 at the middle (50, 20) and 1 at (70, 20).
  const Vec2 across = Vec2(1, -kSweepSlant) / (area.Size().x * kSweepHalfWidth);
  const Vec2 middle{Lerp(area.min.x, area.max.x, offset), area.Centre().y};
  return {across.x, across.y, -across.x * middle.x - across.y * middle.y};
}

}  // namespace

Vec2 Widget::Size() const {
  if (width && height) return {*width, *height};
  const Vec2 content = ContentSize();
  return {width.value_or(content.x), height.value_or(content.y)};
}

void Widget::SetSize(Vec2 value) {
  SetWidth(value.x);
  SetHeight(value.y);
}

void Widget::SetWidth(float value) {
  // An unset side differs from any number, so the first call reshapes too.
  if (std::exchange(width, value) != value) Reshape();
}

void Widget::SetHeight(float value) {
  if (std::exchange(height, value) != value) Reshape();
}

Rect Widget::Bounds() const {
  const Vec2 size = Size();
  // A 100 by 40 widget with pivot (0.5, 0.5) has its corner at (-50, -20).
  const Vec2 corner = -Pivot() * size;
  return {corner, corner + size};
}

Material& Widget::GetMaterial() {
  if (!material) material = std::make_shared<Material>();
  return *material;
}

void Widget::Bind(Fields& fields) {
  // Read first, so that a `width` or `height` beside it overrides that side.
  if (Vec2 size{}; fields.Optional("size", size)) SetSize(size);
  fields.Optional("width", width);
  fields.Optional("height", height);
  fields.Optional("pivot", pivot);
  fields.Optional("color", tint);
  fields.Optional("gray", gray);
  fields.Optional("depth", depth);
  fields.Optional("layer", layer);
  fields.Optional("material", material);
}

std::optional<Rect> Widget::Extent() {
  if (!std::exchange(shaped, true)) {
    mesh.Clear();
    BuildMesh(mesh);
  }
  return mesh.Empty() ? std::nullopt : std::optional(mesh.bounds);
}

void Widget::DrawTextured(const Canvas& canvas, const Mesh& triangles, const Surface& surface, bool desaturate) const {
  using Shader = Material::Shader;
  Color color = gray ? Color{kGrayLevel, kGrayLevel, kGrayLevel, tint.a} : tint;
  color.a *= canvas.alpha;
  PackedColor packed = color;
  Paint paint{Paint::Program::Textured, &surface};

  // `desaturate` wins over the material's own shader.
  const Shader shader = desaturate ? Shader::Gray : material ? material->GetShader() : Shader::Plain;
  if (shader == Shader::Gray) paint.program = Paint::Program::Gray;
  if (shader == Shader::Additive || shader == Shader::ClippedAdditive) packed.a = 0;
  if (shader == Shader::LightSweep && material->GetFloat("_IsOpenFlowLight") != 0) {
    paint.program = Paint::Program::Sweep;
    paint.sweep = SweepAcross(canvas.toPixels.Bounds(triangles.bounds), material->GetFloat("_FlowLightOffset"));
  }
  if (shader != Shader::ClippedAdditive) {
    canvas.picture.Add(triangles, canvas.toPixels, paint, packed);
    return;
  }
  // The narrower clip holds for this one draw; putting the old one back keeps `_Area` from cutting
  // later widgets.
  const Rect clip = canvas.picture.Clip();
  const glm::vec4 area = material->GetVector("_Area");
  canvas.picture.SetClip(clip.Intersection(canvas.worldToPixels.Bounds({{area.x, area.y}, {area.z, area.w}})));
  canvas.picture.Add(triangles, canvas.toPixels, paint, packed);
  canvas.picture.SetClip(clip);
}

}  // namespace seafront
