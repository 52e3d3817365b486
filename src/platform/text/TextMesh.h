#pragma once

#include <optional>

#include "platform/render/DrawList.h"
#include "platform/text/TextLayout.h"

namespace seafront {

/// How the letters of a text are coloured. Lengths are in layout units.
struct TextInk {
  Color color;
  std::optional<Color> footColor;  ///< The letters blend from `color` at their top to this at the baseline.
  float outline = 0;
  Color outlineColor;
  Vec2 shadow{};  ///< The shadow's offset; zero for none.
  Color shadowColor;

  bool operator==(const TextInk&) const = default;
};

/// The triangles of a laid-out text, made for the size at which it shows so that its letters are sharp.
class TextMesh {
 public:
  /// Must be called when the layout has changed.
  void Invalidate() { scale = 0; }
  /// `toPixels` takes the block's top left corner as its origin.
  void Draw(const TextLayout& layout, const TextInk& ink, Affine toPixels, PackedColor tint, DrawList& picture);

 private:
  void AddLayer(const TextLayout& layout, float outline, Vec2 offset, std::optional<Color> flatColor);

  Mesh mesh;
  TextInk builtInk;
  float scale = 0;  // Pixels per unit of the glyphs in `mesh`.
  int generation = 0;
};

}  // namespace seafront
