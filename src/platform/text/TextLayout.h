#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace seafront {

struct GlyphShape;

/// How a text is to be set. Lengths are in layout units; a limit of 0 is no limit.
struct TextStyle {
  float size = 36;
  int weight = 700;    ///< 400 is regular, 700 bold, 900 black.
  float align = 0.5F;  ///< Where shorter lines stand: 0 left, 0.5 centred, 1 right.
  float lineGap = 0;   ///< Added to the usual distance between lines.
  Vec2 room{};         ///< Lines wrap at its width.
  int maxLines = 0;
  bool shrink = false;  ///< Make the letters smaller until the text keeps to `room` and `maxLines`.
  bool markup = true;
  bool chinese = false;  ///< Han characters take their Traditional Chinese forms, not their Japanese ones.

  bool operator==(const TextStyle&) const = default;
};

/// A text shaped and broken into lines. It does not depend on how large the screen is.
struct TextLayout {
  struct Glyph {
    const GlyphShape* shape = nullptr;
    Vec2 origin{};               ///< On the baseline, from the block's top left corner, y up.
    float baseline = 0;          ///< The y of its line, which a mark's origin may lie off.
    std::optional<Color> color;  ///< From the markup.
  };

  static TextLayout Of(std::string_view text, const TextStyle& style);

  std::vector<Glyph> glyphs;
  Vec2 size{};         ///< One line is as high as the letter size, with its capitals in the middle.
  float fontSize = 0;  ///< After shrinking.
  int lines = 0;
};

}  // namespace seafront
