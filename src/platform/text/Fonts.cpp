#include "platform/text/Fonts.h"

namespace seafront {
namespace {

constexpr const char* kFontFamilies = "M PLUS 2, Noto Sans, Noto Sans Thai, Noto Sans CJK JP";

/// Unhinted and unrounded, so that a layout scales to any size.
PangoContext* NewContext(const char* language) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(context, pango_language_from_string(language));
  return context;
}

cairo_t* NewTracer() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* tracer = cairo_create(surface);
  cairo_surface_destroy(surface);
  return tracer;
}

}  // namespace

Fonts::Fonts() : japaneseContext(NewContext("ja")), chineseContext(NewContext("zh-tw")), tracer(NewTracer()) {}

Fonts& Fonts::Shared() {
  static auto* const fonts = new Fonts();  // Never destroyed: the font libraries do not support being shut down.
  return *fonts;
}

PangoLayout* Fonts::NewLayout(int weight, bool chinese) {
  PangoLayout* layout = pango_layout_new(chinese ? chineseContext : japaneseContext);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family_static(description, kFontFamilies);
  pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
  pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  return layout;
}

const GlyphShape* Fonts::Shape(PangoFont* font, PangoGlyph glyph) {
  if (font == nullptr || glyph == PANGO_GLYPH_EMPTY) return nullptr;
  // A character that no font has shows as the font's empty box.
  if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) glyph = 0;

  const auto [found, isNew] = shapes.try_emplace({font, glyph});
  GlyphShape& shape = found->second;
  if (isNew) {
    g_object_ref(font);  // Its address is part of the key.
    const cairo_glyph_t atOrigin{glyph, 0, 0};
    cairo_new_path(tracer);
    cairo_set_scaled_font(tracer, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    cairo_glyph_path(tracer, &atOrigin, 1);
    shape.path.reset(cairo_copy_path(tracer));
    glm::dvec2 min;
    glm::dvec2 max;
    cairo_path_extents(tracer, &min.x, &min.y, &max.x, &max.y);
    shape.bounds = {min, max};
    if (cairo_status(tracer) != CAIRO_STATUS_SUCCESS) {  // A failure sticks, and would blank every later glyph.
      cairo_destroy(tracer);
      tracer = NewTracer();
    }
  }
  return shape.bounds.Size().x > 0 ? &shape : nullptr;
}

}  // namespace seafront
