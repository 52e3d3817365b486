/*
 * Hands out rectangles of one shared page for glyphs at a given size, outline and shift, painting
 * each with cairo the first time it is asked for. A lookup that misses reserves room on a shelf,
 * rasterises the outline and copies the pixels there. When no room is left, the page, the shelves
 * and the lookup table are emptied together and the generation goes up.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/text/Fonts.h"

namespace seafront {
namespace {

constexpr std::uint64_t kHashPrime = 0x100000001B3;
constexpr int kShelfStep = 8;

float StepsToPixels(int steps) { return static_cast<float>(steps) / GlyphAtlas::kStepsPerPixel; }

}  // namespace

size_t GlyphAtlas::Hash::operator()(const Request& request) const {
  size_t hash = std::hash<const void*>()(request.shape);
  for (const int part : {request.size, request.outline, request.shift}) hash = hash * kHashPrime + part;
  return hash;
}

GlyphAtlas::Cell GlyphAtlas::Find(const Request& request) {
  if (const auto found = cells.find(request); found != cells.end()) return found->second;
  const Cell cell = Paint(request);
  revision = revision * kHashPrime + Hash()(request);
  // The entry is made only after painting, because Paint may empty the whole table through
  // Reserve. An oversized glyph's empty cell is remembered too.
  return cells[request] = cell;
}

GlyphAtlas::Cell GlyphAtlas::Paint(const Request& request) {
  const float scale = StepsToPixels(request.size) / Fonts::kShapingSize;
  const float outline = StepsToPixels(request.outline);
  const Vec2 shift{StepsToPixels(request.shift), 0};
  const float margin = outline + 1;  // A clear pixel all round keeps neighbours out when the glyph is scaled.
  // Rounding outwards keeps the box on whole pixels: ink from 0.3 to 9.6 with a margin of 1 gives
  // -1 to 11, so 12 pixels.
  const Vec2 min = glm::floor(request.shape->bounds.min * scale + shift - margin);
  const Vec2 max = glm::ceil(request.shape->bounds.max * scale + shift + margin);
  if (max.x - min.x > kSide || max.y - min.y > kSide) return {};
  const glm::ivec2 size(max - min);
  const glm::ivec2 corner = Reserve(size);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y);
  cairo_t* brush = cairo_create(surface);
  cairo_translate(brush, shift.x - min.x, -min.y);
  cairo_scale(brush, scale, scale);
  cairo_append_path(brush, request.shape->path.get());
  cairo_fill_preserve(brush);
  if (request.outline > 0) {
    // A stroke straddles the edge, so half its width is hidden by the fill. The division undoes
    // the brush's scale: an outline of 1.5 at scale 0.25 gives 12 units, which is 3 pixels, 1.5 of
    // them outside.
    cairo_set_line_width(brush, 2 * outline / scale);
    cairo_set_line_join(brush, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(brush);
  }
  cairo_destroy(brush);
  cairo_surface_flush(surface);
  const std::uint8_t* row = cairo_image_surface_get_data(surface);
  // Copied row by row because cairo may pad its rows beyond the width.
  for (int y = 0; y < size.y; ++y, row += cairo_image_surface_get_stride(surface)) {
    std::copy_n(row, size.x, page->At(corner.x, corner.y + y));
  }
  cairo_surface_destroy(surface);

  // The outline has y down and the cell y up, so the vertical bounds are negated and swapped, and
  // the first uv corner takes the bottom row.
  return {.area = {{min.x, -max.y}, {max.x, -min.y}},
          .uv = {Vec2(corner.x, corner.y + size.y) / float{kSide}, Vec2(corner.x + size.x, corner.y) / float{kSide}}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // Rounded up to a multiple of 8, so 13 becomes 16 and glyphs of similar height share shelves.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf =
      std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && s.used + size.x <= kSide; });
  if (shelf == shelves.end()) {
    int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > kSide) {
      cells.clear();
      shelves.clear();
      // A glyph may be shorter than its shelf and leaves the rows below it unwritten, so old ink
      // would otherwise remain there.
      std::ranges::fill(page->bytes, 0);
      ++generation;
      top = 0;
    }
    shelf = shelves.insert(shelves.end(), {top, height});
  }
  shelf->used += size.x;
  return {shelf->used - size.x, shelf->top};
}

}  // namespace seafront
