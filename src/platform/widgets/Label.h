#pragma once

#include <string>

#include "platform/text/TextMesh.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Shows a text, in which "[RRGGBB]" opens a colour and "[-]" closes it. The text is set in type only when it is drawn
/// or measured. With a `width` it wraps; with a `height` too it shrinks to fit.
/// Template: `text`, `fontSize`, `weight`, `align` and `valign` (each also moves the default pivot to that edge),
/// `overflow`, `maxLines`, `lineGap`, `markup`, `gradient` (the colour at the letters' foot), `outline` (a width),
/// `outlineColor`, `shadow` (an offset "x y"), `shadowColor` (the outline's, or a faint dark, unless given).
class Label final : public Widget {
 public:
  enum class Weight { Regular, Medium, Bold, ExtraBold, Black };
  enum class Align { Left, Centre, Right };
  enum class VerticalAlign { Bottom, Middle, Top };
  enum class Overflow {
    Shrink,  ///< Smaller letters; in one line unless there is a `height` or `maxLines`.
    Wrap,    ///< More lines, past the height if need be.
    None,    ///< Lines are as long as they are.
  };

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  float FontSize() const { return style.size; }
  /// Text typed by the player must be shown without.
  void SetMarkup(bool value) { style.markup = value; }

  /// The colour of the outline and the shadow.
  void SetEffectColor(Color value);
  bool HasGradient() const { return ink.footColor.has_value(); }

  /// The rectangle that the lines take up, in the object's own space.
  Rect TextBounds() const;
  const TextLayout& Layout() const;

 private:
  void Bind(Fields& fields) override;
  Vec2 ContentSize() const override { return Layout().size; }
  Vec2 ContentPivot() const override { return alignment; }
  std::optional<Rect> Extent() override;
  void Draw(const Canvas& canvas) override;

  TextStyle StyleNow() const;

  std::string text;
  TextStyle style;
  TextInk ink;
  Vec2 alignment{0.5F, 0.5F};
  std::optional<Overflow> overflow;

  mutable std::optional<TextStyle> laidOutStyle;  // None when the text has changed.
  mutable TextLayout layout;
  mutable TextMesh letters;
};

}  // namespace seafront
