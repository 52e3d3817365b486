#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <pango/pangocairo.h>

#include "platform/base/Math.h"

namespace seafront {

/// The outline of one glyph at `Fonts::kShapingSize`, y down from its origin.
struct GlyphShape {
  std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path{nullptr, cairo_path_destroy};
  Rect bounds;
};

/// The installed fonts. They are slow to load and the same for every run, so the process keeps them.
/// Only this folder's sources include this header.
class Fonts {
 public:
  static constexpr float kShapingSize = 128;
  /// The main family has Japanese forms of the Han characters.
  static constexpr const char* kChineseFamily = "Noto Sans CJK TC";

  static Fonts& Shared();

  /// The caller owns it.
  PangoLayout* NewLayout(int weight, bool chinese);
  /// Null for a glyph that leaves no ink.
  const GlyphShape* Shape(PangoFont* font, PangoGlyph glyph);

 private:
  Fonts();

  PangoContext* japaneseContext;
  PangoContext* chineseContext;
  cairo_t* tracer;
  std::map<std::pair<PangoFont*, PangoGlyph>, GlyphShape> shapes;
};

}  // namespace seafront
