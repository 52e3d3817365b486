/*
 * Builds the quads of a laid-out text from atlas cells and keeps them between draws. Draw picks a
 * raster scale and rebuilds the mesh only when that scale, the ink or the atlas generation differs
 * from what it was built with; AddLayer then adds one quad per glyph for the shadow, the outline
 * and the letters. The mesh stays in layout units, so the transform given to each draw still
 * places and sizes it.
 */
#include "platform/text/TextMesh.h"

#include <glm/common.hpp>

#include "platform/base/Runtime.h"
#include "platform/text/GlyphAtlas.h"

namespace seafront {
namespace {

constexpr float kCapitalHeight = 0.73F;  // In letter sizes.
constexpr float kLargestGlyph = 320;     // Pixels; anything larger is magnified.

/// A text that grows or shrinks is painted anew only at every half octave, not at every frame.
float RasterScale(float shown, float atRest) {
  // A text shown at 1.5 times its resting scale gives 1.17 half octaves, rounded to 1, and is
  // painted at about 1.41 times. The clamp keeps the result between about 0.35 and 4 times.
  const float halfOctaves = std::clamp(std::round(2 * std::log2(shown / atRest)), -3.0F, 4.0F);
  return atRest * std::exp2(halfOctaves / 2);
}

Color Mix(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

int ToSteps(float pixels) { return static_cast<int>(std::lround(pixels * GlyphAtlas::kStepsPerPixel)); }

bool IsPixelForPixel(const Affine& toPixels, float scale) {
  constexpr float kTolerance = 0.002F;
  return Distance(toPixels.x / scale, {1, 0}) < kTolerance && Distance(toPixels.y / scale, {0, 1}) < kTolerance;
}

}  // namespace

void TextMesh::Draw(const TextLayout& layout, const TextInk& ink, Affine toPixels, PackedColor tint,
                    DrawList& picture) {
  const float shown = std::max(Length(toPixels.x), Length(toPixels.y));
  if (layout.glyphs.empty() || !(shown > 0)) return;
  const float wanted = std::min(RasterScale(shown, picture.PixelsPerUnit()), kLargestGlyph / layout.fontSize);
  const auto& atlas = Runtime::Get<GlyphAtlas>();
  if (scale != wanted || generation != atlas.Generation() || builtInk != ink) {
    scale = wanted;
    // Noted before the layers are added, so if the page starts afresh while they are built, the
    // next draw rebuilds the mesh.
    generation = atlas.Generation();
    builtInk = ink;
    mesh.Clear();
    // Layers go in from back to front. The shadow is grown by the outline too, so that it matches
    // the outlined letters.
    if (ink.shadow != Vec2()) AddLayer(layout, ink.outline, ink.shadow, ink.shadowColor);
    if (ink.outline > 0) AddLayer(layout, ink.outline, {}, ink.outlineColor);
    AddLayer(layout, 0, {}, std::nullopt);
  }
  // Upright text at exactly the painted scale is moved to whole pixels, so that texels and pixels
  // coincide. Rotated, skewed or resized text keeps its transform.
  if (IsPixelForPixel(toPixels, scale)) toPixels = {{scale, 0}, {0, scale}, glm::round(toPixels.origin)};
  picture.Add(mesh, toPixels, {Paint::Program::Textured, &atlas}, tint);
}

void TextMesh::AddLayer(const TextLayout& layout, float outline, Vec2 offset, std::optional<Color> flatColor) {
  auto& atlas = Runtime::Get<GlyphAtlas>();
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    // Across, a glyph keeps a quarter-pixel position: 10.3 becomes 10.25, which is pixel 10 with a
    // shift of 1 step. Upwards it is rounded to a whole pixel, so each glyph needs at most four
    // shifted copies for a given size and outline.
    const float x = std::round(glyph.origin.x * scale * GlyphAtlas::kStepsPerPixel) / GlyphAtlas::kStepsPerPixel;
    const Vec2 corner = Vec2(std::floor(x), std::round(glyph.origin.y * scale)) + glm::round(offset * scale);
    const auto cell = atlas.Find({.shape = glyph.shape,
                                  .size = std::max(ToSteps(layout.fontSize * scale), 1),
                                  .outline = ToSteps(outline * scale),
                                  .shift = ToSteps(x - std::floor(x))});
    const Rect area{(corner + cell.area.min) / scale, (corner + cell.area.max) / scale};
    const auto colorAt = [&](float y) {
      // A layer's flat colour goes before the markup's, and the markup's before the blend.
      if (flatColor || glyph.color) return flatColor ? *flatColor : *glyph.color;
      if (!builtInk.footColor) return builtInk.color;
      // At a letter size of 100 the blend ends 73 units above the baseline. Clamping gives
      // anything below the baseline the plain foot colour.
      return Mix(*builtInk.footColor, builtInk.color,
                 Clamp01((y - glyph.baseline) / (kCapitalHeight * layout.fontSize)));
    };
    mesh.AddRect(area, cell.uv, colorAt(area.min.y), colorAt(area.max.y));
  }
}

}  // namespace seafront
