/*
 * Sets a text in type, works out where its lines stand in the widget's box, and draws them.
 * Setters and Bind only change the wanted text and style; Layout compares that wish with what was
 * last laid out and redoes the work when they differ. Measuring and drawing both go through it, so
 * neither needs the other to have run first.
 */
#include "platform/widgets/Label.h"

#include <array>
#include <set>

#include "platform/base/Runtime.h"
#include "platform/templates/Fields.h"
#include "platform/text/TextLanguage.h"

namespace seafront {
namespace {

/// In the order of `Label::Weight`.
constexpr std::array kFontWeights{400, 500, 700, 800, 900};
constexpr Color kDefaultOutline{0.15F, 0.25F, 0.37F};
constexpr Color kDefaultShadow{0.08F, 0.14F, 0.25F, 0.35F};

constexpr std::string_view kCommonGlyphs =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!%-+=:',./() ";
constexpr float kPreparedSize = 150;

struct PreparedFonts {
  std::set<std::pair<int, bool>> used;
};

/// The first label in a font has its commonest glyphs traced, so that a counter never stalls on a new digit.
void PrepareFont(const TextStyle& style) {
  if (!Runtime::Get<PreparedFonts>().used.emplace(style.weight, style.chinese).second) return;
  TextLayout::Of(kCommonGlyphs,
                 {.size = kPreparedSize, .weight = style.weight, .markup = false, .chinese = style.chinese});
}

}  // namespace

void Label::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  // The text is not part of the style that Layout compares, so its change has to be flagged by
  // hand.
  laidOutStyle.reset();
}

void Label::SetEffectColor(Color value) {
  ink.outlineColor = value;
  // The shadow keeps its own alpha, so a faint shadow stays faint in the new colour.
  ink.shadowColor = {value.r, value.g, value.b, ink.shadowColor.a};
}

void Label::Bind(Fields& fields) {
  Widget::Bind(fields);
  fields.Optional("text", text);
  fields.Optional("fontSize", style.size);
  if (Weight weight{}; fields.Optional("weight", weight)) style.weight = kFontWeights.at(static_cast<size_t>(weight));
  // Halving the enumerator turns Left, Centre and Right into 0, 0.5 and 1, so the order of the
  // enumerators matters.
  if (Align align{}; fields.Optional("align", align)) alignment.x = style.align = static_cast<float>(align) / 2;
  if (VerticalAlign align{}; fields.Optional("valign", align)) alignment.y = static_cast<float>(align) / 2;
  fields.Optional("overflow", overflow);
  fields.Optional("maxLines", style.maxLines);
  fields.Optional("lineGap", style.lineGap);
  fields.Optional("markup", style.markup);

  fields.Optional("gradient", ink.footColor);
  fields.Optional("outline", ink.outline);
  if (!fields.Optional("outlineColor", ink.outlineColor)) ink.outlineColor = kDefaultOutline;
  fields.Optional("shadow", ink.shadow);
  // Read after the outline and its colour, since the fallback depends on both.
  if (!fields.Optional("shadowColor", ink.shadowColor))
    ink.shadowColor = ink.outline > 0 ? ink.outlineColor : kDefaultShadow;
  if (style.size <= 0 || ink.outline < 0)
    fields.Fail("a label's font size must be positive and its outline not negative");
}

TextStyle Label::StyleNow() const {
  TextStyle now = style;
  now.chinese = TextLanguage::IsChinese();
  if (overflow == Overflow::None) return now;
  now.room = {width.value_or(0), height.value_or(0)};
  // Unless told otherwise, the text shrinks only where there is a limit to shrink to: a width
  // together with a height or a number of lines.
  now.shrink = overflow ? overflow == Overflow::Shrink : width && (height || style.maxLines > 0);
  if (now.shrink && !height && style.maxLines <= 0) now.maxLines = 1;
  return now;
}

const TextLayout& Label::Layout() const {
  if (const TextStyle now = StyleNow(); laidOutStyle != now) {
    PrepareFont(now);
    layout = TextLayout::Of(text, now);
    laidOutStyle = now;
    letters.Invalidate();
  }
  return layout;
}

Rect Label::TextBounds() const {
  const Rect bounds = Bounds();
  const Vec2 size = Layout().size;
  // Centred text 120 wide in a box of 200 starts 40 from the left; text wider than the box sticks
  // out on both sides alike.
  const Vec2 corner = bounds.min + (bounds.Size() - size) * alignment;
  return {corner, corner + size};
}

std::optional<Rect> Label::Extent() {
  if (text.empty()) return std::nullopt;
  // A text that keeps to its box need not be set in type to be found out of view.
  const Rect box = width && height && StyleNow().shrink ? Bounds() : TextBounds();
  return Rect{box.min - style.size, box.max + style.size};
}

void Label::Draw(const Canvas& canvas) {
  // This also brings the layout up to date, so the member can be used directly below. The letters
  // are placed from the top left corner of these bounds.
  const Rect box = TextBounds();
  Affine toPixels = canvas.toPixels;
  toPixels.origin = toPixels.Point({box.min.x, box.max.y});
  ink.color = {tint.r, tint.g, tint.b};
  letters.Draw(layout, ink, toPixels, Color{.a = tint.a * canvas.alpha}, canvas.picture);
}

}  // namespace seafront
