#include "platform/text/TextLayout.h"

#include <algorithm>
#include <memory>

#include <pango/pango.h>

#include "platform/text/Fonts.h"
#include "platform/text/Markup.h"

namespace seafront {
namespace {

// In letter sizes. They are the same for every font, so that a line does not jump when it borrows from another.
constexpr float kBaselineDrop = 0.865F;
constexpr float kLinePitch = 1.25F;
constexpr float kThaiLinePitch = 1.45F;  // Vowels and tones stack above and below the letters.
constexpr float kSmallestFontSize = 8;
// A last line narrower than this share of the widest reads as a word left behind.
constexpr float kShortestLastLine = 0.35F;
// So does a number or a word of this many letters, however wide.
constexpr long kFewestLastLetters = 3;
constexpr int kNarrowingSteps = 12;
constexpr float kPangoUnitsPerEm = Fonts::kShapingSize * PANGO_SCALE;

bool IsThai(gunichar c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool IsEastAsian(gunichar c) { return (c >= 0x2E80 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF); }

std::string ValidUtf8(std::string_view text) {
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(std::string(text).c_str(), -1), g_free);
  return valid.get();
}

/// A text in Pango's hands. It is always shaped at one size and scaled, so that trying a smaller size loads no font.
class Paragraph {
 public:
  Paragraph(const std::string& text, const TextStyle& style)
      : style(style), layout(Fonts::Shared().NewLayout(style.weight, style.chinese), g_object_unref) {
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_wrap(layout.get(), style.shrink ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    PangoAttrList* attributes = pango_attr_list_new();
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
      const gunichar c = g_utf8_get_char(at);
      if (IsThai(c)) pitch = kThaiLinePitch;
      if (!style.chinese || !IsEastAsian(c)) continue;
      PangoAttribute* family = pango_attr_family_new(Fonts::kChineseFamily);
      family->start_index = at - text.c_str();
      family->end_index = g_utf8_next_char(at) - text.c_str();
      pango_attr_list_change(attributes, family);
    }
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
  }

  /// Breaks the lines and returns the letter size to set them in.
  float Fit() {
    if (Fits(style.size)) return style.size;
    if (!style.shrink) {
      if (style.maxLines != 1) WrapFor(style.size);
      KeepLastLineCompany(style.size);
      return style.size;
    }
    const float unwrapped = LargestSize(kSmallestFontSize, [&](float size) { return Fits(size); });
    if (!HasRoomFor(Lines() + 1, unwrapped + 1)) return unwrapped;
    const float wrapped = LargestSize(unwrapped, [&](float size) {
      WrapFor(size);
      return Fits(size);
    });
    WrapFor(wrapped);
    KeepLastLineCompany(wrapped);
    return wrapped;
  }

  TextLayout Place(float size, const Markup& markup) const {
    TextLayout placed{.size = {Width(size), Height(Lines(), size)}, .fontSize = size, .lines = Lines()};
    const float scale = size / kPangoUnitsPerEm;
    float baseline = -kBaselineDrop * size;
    for (const GSList* item = pango_layout_get_lines_readonly(layout.get()); item != nullptr; item = item->next) {
      auto* line = static_cast<PangoLayoutLine*>(item->data);
      float pen = (placed.size.x - LineWidth(line, size)) * style.align;
      for (const GSList* next = line->runs; next != nullptr; next = next->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(next->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
          const auto& [id, geometry, flags] = run.glyphs->glyphs[i];
          if (const GlyphShape* shape = Fonts::Shared().Shape(run.item->analysis.font, id)) {
            placed.glyphs.push_back({shape, Vec2(pen, baseline) + Vec2(geometry.x_offset, -geometry.y_offset) * scale,
                                     baseline, markup.ColorAt(run.item->offset + run.glyphs->log_clusters[i])});
          }
          pen += static_cast<float>(geometry.width) * scale;
        }
      }
      baseline -= pitch * size + style.lineGap;
    }
    return placed;
  }

 private:
  static float LineWidth(PangoLayoutLine* line, float size) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(logical.width) * size / kPangoUnitsPerEm;
  }

  float Width(float size) const {
    float widest = 0;
    for (const GSList* item = pango_layout_get_lines_readonly(layout.get()); item != nullptr; item = item->next) {
      widest = std::max(widest, LineWidth(static_cast<PangoLayoutLine*>(item->data), size));
    }
    return widest;
  }

  int Lines() const { return pango_layout_get_line_count(layout.get()); }

  /// Narrows the lines, keeping their number, until the last is no lone short word, number or kana with its stop.
  void KeepLastLineCompany(float size) {
    const int lines = Lines();
    const int wrapped = pango_layout_get_width(layout.get());
    if (lines < 2 || wrapped <= 0) return;
    const auto lonely = [&] {
      PangoLayoutLine* last = pango_layout_get_line_readonly(layout.get(), Lines() - 1);
      const char* start = pango_layout_get_text(layout.get()) + last->start_index;
      return Lines() == lines && (LineWidth(last, size) < kShortestLastLine * Width(size) ||
                                  g_utf8_strlen(start, last->length) <= kFewestLastLetters);
    };
    if (!lonely()) return;
    // Lonely at `wide`; at `narrow` either in company or on more lines.
    int wide = wrapped;
    int narrow = wrapped / 2;
    for (int step = 0; step < kNarrowingSteps; ++step) {
      const int middle = (wide + narrow) / 2;
      pango_layout_set_width(layout.get(), middle);
      (lonely() ? wide : narrow) = middle;
    }
    pango_layout_set_width(layout.get(), narrow);
    if (Lines() != lines) pango_layout_set_width(layout.get(), wrapped);
  }
  float Height(int lines, float size) const {
    return size + static_cast<float>(lines - 1) * (pitch * size + style.lineGap);
  }

  bool HasRoomFor(int lines, float size) const {
    return (style.maxLines <= 0 || lines <= style.maxLines) &&
           (style.room.y <= 0 || Height(lines, size) <= style.room.y);
  }

  bool Fits(float size) const {
    constexpr float kRoundingSlack = 0.01F;
    return (style.room.x <= 0 || Width(size) <= style.room.x + kRoundingSlack) && HasRoomFor(Lines(), size);
  }

  void WrapFor(float size) {
    constexpr float kWidestLine = 1e9F;
    if (style.room.x <= 0) return;
    pango_layout_set_width(layout.get(),
                           static_cast<int>(std::min(style.room.x / size * kPangoUnitsPerEm, kWidestLine)));
  }

  /// The largest whole size from `smallest` up to the style's that passes the test; `smallest` when none does.
  float LargestSize(float smallest, auto passes) const {
    float low = std::min(smallest, style.size);
    for (float high = std::floor(style.size); low < high;) {
      const float middle = std::ceil((low + high) / 2);
      if (passes(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  const TextStyle& style;
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout;
  float pitch = kLinePitch;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style) {
  if (text.empty() || style.size <= 0) return {.size = {0, style.size}, .fontSize = style.size};
  const Markup markup = style.markup ? Markup::Parse(ValidUtf8(text)) : Markup{.plain = ValidUtf8(text)};
  Paragraph paragraph(markup.plain, style);
  return paragraph.Place(paragraph.Fit(), markup);
}

}  // namespace seafront
