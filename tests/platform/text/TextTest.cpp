/*
 * Follows text from markup through layout to the glyph page. TextLayout::Of turns a string and a
 * style into placed glyphs, and their shapes are the keys under which GlyphAtlas paints and finds
 * pictures. Shapes are compared by address, so equal pointers mean the same glyph of the same
 * font.
 */
#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

TEST(TextMarkup, ColoursNestAndOtherBracketsAreText) {
  const Markup markup = Markup::Parse("a[FF0000]b[0000FF]c[-]d[-]e[-][Lv.100][FF00]");
  // Colour marks vanish from the plain text, even a closing one with nothing left to close.
  // Brackets with four digits or other words stay as they are.
  EXPECT_EQ(markup.plain, "abcde[Lv.100][FF00]");
  const Color red{1, 0, 0};
  const std::vector<std::optional<Color>> expected{std::nullopt, red, Color{0, 0, 1}, red, std::nullopt};
  // Positions count in the plain text, so 1 is the b and 3 is the d, which is red again after the
  // inner colour closes.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(markup.ColorAt(i), expected[i]) << i;
}

TEST(Typesetting, EveryScriptHasGlyphsOfItsOwn) {
  for (const auto& [text, chinese] : {std::pair("äßçãœ", false),
                                      {"ếữợđẳ", false},
                                      {"กขคงจ", false},
                                      {"海辺のリゾ", false},
                                      {"歡迎濱區嗎", false},
                                      {"歡迎濱區嗎", true}}) {
    std::set<const GlyphShape*> shapes;
    for (const auto& glyph : TextLayout::Of(text, {.chinese = chinese}).glyphs) shapes.insert(glyph.shape);
    // Characters that fell back to one common replacement shape would leave fewer than five in the
    // set.
    EXPECT_GE(shapes.size(), 5) << text;
  }
}

TEST(Typesetting, ChineseHasItsOwnHanFormsButTheSameDigits) {
  const auto japanese = TextLayout::Of("7骨", {}).glyphs;
  const auto chinese = TextLayout::Of("7骨", {.chinese = true}).glyphs;
  EXPECT_EQ(japanese.at(0).shape, chinese.at(0).shape);
  EXPECT_NE(japanese.at(1).shape, chinese.at(1).shape);
}

TEST(Typesetting, ThaiBreaksBetweenWordsThoughItHasNoSpaces) {
  const Vec2 word = TextLayout::Of("โรงแรม", {}).size;
  // There is room for the first word but not for both, and the width shows that the break falls
  // exactly between them.
  const TextLayout layout = TextLayout::Of("โรงแรมอาหาร", {.room = {word.x * 1.4F, 0}});
  EXPECT_EQ(layout.lines, 2);
  EXPECT_NEAR(layout.size.x, word.x, 1);
}

TEST(Typesetting, ShrinksOnlyAsFarAsItMust) {
  const char* sentence = "Collect the rent from every room";
  for (const TextStyle& limits : {TextStyle{.room = {300, 0}, .maxLines = 1}, TextStyle{.room = {300, 90}},
                                  TextStyle{.room = {200, 0}, .maxLines = 2}, TextStyle{.room = {90, 900}}}) {
    TextStyle style = limits;
    style.size = 60;
    style.shrink = true;
    const TextLayout layout = TextLayout::Of(sentence, style);
    EXPECT_LE(layout.size.x, style.room.x + 0.1F);
    // Styles with a line limit have a height of zero, so they are held to the number of lines and
    // the others to the height.
    EXPECT_TRUE(style.maxLines > 0 ? layout.lines <= style.maxLines : layout.size.y <= style.room.y);
    // The sentence has six words, so a seventh line would mean a split word.
    EXPECT_LE(layout.lines, 6) << "a word was broken";
    style.size = layout.fontSize + 1;
    // Starting one size higher must lead back to the same size, which shows that the larger one
    // did not fit.
    EXPECT_EQ(TextLayout::Of(sentence, style).fontSize, layout.fontSize);
  }
  EXPECT_EQ(TextLayout::Of("Go", {.size = 60, .room = {300, 90}, .shrink = true}).fontSize, 60);
}

TEST(Typesetting, TheLastLineIsNeverALoneShortWord) {
  const auto glyphsOnLastLine = [](const TextLayout& layout) {
    // Baselines fall from line to line, so the lowest value belongs to the last line.
    const float last = std::ranges::min(layout.glyphs, {}, &TextLayout::Glyph::baseline).baseline;
    return std::ranges::count(layout.glyphs, last, &TextLayout::Glyph::baseline);
  };
  // Each text is set just too narrow for its last piece, which would then stand alone.
  for (const auto& [text, lone, shrinks] : {std::tuple("Erreiche Level 10", "10", false),
                                            {"Reach level 400", "400", true},
                                            {"ทองแท่ง 200 แท่ง", "แท่ง", false},
                                            {"ご確認ください。", "い。", false},
                                            {"この広告を見ると報酬を受け取れます。", "す。", true}}) {
    const std::string head = std::string(text).substr(0, std::string_view(text).size() - std::strlen(lone));
    // Two units more than the text without its last piece, so that piece cannot fit on the same
    // line.
    TextStyle style{.room = {TextLayout::Of(head, {}).size.x + 2, 0}};
    // Shrinking gets a height to fit as well; the other texts keep their size and must break
    // earlier instead.
    if (shrinks) style = {.room = {style.room.x, 100}, .shrink = true};
    const TextLayout layout = TextLayout::Of(text, style);
    ASSERT_GE(layout.lines, 2) << text;
    // More glyphs than the lone piece has means that something was brought down to join it.
    EXPECT_GT(glyphsOnLastLine(layout), TextLayout::Of(lone, {}).glyphs.size()) << text;
    EXPECT_LE(layout.size.x, style.room.x + 0.1F) << text;
  }
  const TextLayout twoLines = TextLayout::Of("Open a\nsecond lane!", {.room = {2000, 0}});
  EXPECT_EQ(twoLines.lines, 2) << "a line break of the text's own stays where it is";
}

TEST(Typesetting, SurvivesBrokenTextAndNoRoom) {
  // The first odd byte never occurs in UTF-8, and the second opens a pair that the text's end cuts
  // off.
  EXPECT_FALSE(TextLayout::Of("a\xFF\xC3", {}).glyphs.empty());
  // When no size fits, the text is still laid out whole rather than dropped.
  EXPECT_EQ(TextLayout::Of("word", {.room = {1, 1}, .shrink = true}).glyphs.size(), 4);
}

TEST(GlyphPage, PaintsAGlyphOnceAndStartsAfreshWhenFull) {
  GlyphAtlas atlas;
  const GlyphShape* shape = TextLayout::Of("W", {}).glyphs.at(0).shape;
  const Rect first = atlas.Find({shape, 100}).uv;
  const auto revision = atlas.Revision();
  EXPECT_EQ(atlas.Find({shape, 100}).uv, first);
  // An unchanged revision shows that the second search found the glyph and painted nothing.
  EXPECT_EQ(atlas.Revision(), revision);

  // A hundred large sizes cannot share the page, so it has to be started afresh on the way, and
  // each returned area must still lie within it.
  for (int size = 1200; size < 1300; ++size) {
    const Rect uv = atlas.Find({shape, size}).uv;
    EXPECT_LE(std::max(uv.min.y, uv.max.x), 1);
  }
  EXPECT_GT(atlas.Generation(), 0);
}

}  // namespace
}  // namespace seafront
