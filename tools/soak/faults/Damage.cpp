/*
 * Spoils a text in one randomly chosen way and describes what was done. The functions for tables,
 * templates and values pick a kind of damage and mostly pass a pattern to ReplaceOne, which swaps
 * one match for something else. DamageBytes needs no structure in the text, so it also serves when
 * a pattern matches nothing. All choices come from the caller's Dice, so the same dice state and
 * text give the same damage.
 */
#include "soak/faults/Damage.h"

#include <array>
#include <vector>

#include <fmt/core.h>

// With the address sanitizer, g++ 12 sees an uninitialised member in the library's own automaton.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace seafront {
namespace {

constexpr std::array kAbsurdNumbers{"0",     "0",      "-1",   "-1000000",           "0.000001",
                                    "99",    "100000", "1e38", "2147483647",         "-2147483648",
                                    "1e308", "nan",    "inf",  "9223372036854775807"};
/// A number that is not part of a name or a colour.
constexpr const char* kNumber = R"((?:^|[ ,#:"\[\n])(-?\d+(?:\.\d+)?)(?=$|[ ,#;"\]}\n%]))";

// A byte range in the searched text.
struct Stretch {
  size_t begin;
  size_t length;
};

/// The first group of each match.
std::vector<Stretch> FindAll(const std::string& text, const char* pattern) {
  const std::regex expression(pattern);
  std::vector<Stretch> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
       ++match) {
    // Group 1 is what gets replaced, so a pattern must have one; the text around it only sets the
    // context.
    found.push_back({static_cast<size_t>(match->position(1)), static_cast<size_t>(match->length(1))});
  }
  return found;
}

/// Replaces one match. The first ones come up most, as a table's first rows are those that a short run uses.
Damage ReplaceOne(const std::string& text, const char* pattern, const std::string& by, bool unreadable, Dice& dice) {
  const auto found = FindAll(text, pattern);
  if (found.empty()) return DamageBytes(text, dice);
  const double depth = dice.Unit();
  // Squaring favours small indices: with 100 matches, a depth of 0.5 gives index 25, so half the
  // draws fall in the first quarter. Unit must stay below 1, or at() would throw.
  const Stretch stretch = found.at(static_cast<size_t>(depth * depth * static_cast<double>(found.size())));
  const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, stretch.begin), '\n');
  // Columns count from 1. With a line break at 10 and a match at 13 this gives 3. On the first
  // line rfind returns npos, and the unsigned subtraction wraps to begin + 1.
  const size_t column = stretch.begin - text.rfind('\n', stretch.begin);
  return {std::string(text).replace(stretch.begin, stretch.length, by),
          fmt::format("'{:.40}' at {}:{} is '{}'", text.substr(stretch.begin, stretch.length), line, column, by),
          unreadable};
}

Damage AbsurdNumber(const std::string& text, Dice& dice) {
  // The pattern only looks ahead at the separator after a number, so in ",3,4" the second comma is
  // still free to introduce the 4.
  return ReplaceOne(text, kNumber, dice.Pick(kAbsurdNumbers), false, dice);
}

}  // namespace

Damage DamageTable(const std::string& table, Dice& dice) {
  switch (dice.Range(0, 10)) {
    case 0: return DamageBytes(table, dice);
    case 1: return ReplaceOne(table, kNumber, "seven", true, dice);
    // The pattern needs a line break in front, so the first line is never the one removed.
    case 2: return ReplaceOne(table, R"(\n([^\n]{1,999}\n))", "", false, dice);
    // Only the cell's content goes; its commas stay, and with them the number of columns.
    case 3: return ReplaceOne(table, R"(([^,\n]{1,999}))", "", false, dice);
    // Cuts before the second line break. If there are fewer than two, find ends at npos and the
    // table stays whole.
    case 4: return {table.substr(0, table.find('\n', table.find('\n') + 1)), "only the two leading rows are left"};
    default: return AbsurdNumber(table, dice);
  }
}

Damage DamageTemplate(const std::string& xml, Dice& dice) {
  switch (dice.Range(0, 10)) {
    case 0: return DamageBytes(xml, dice);
    // Only the opening tag is renamed, so an element with a closing tag no longer matches it.
    case 1: return ReplaceOne(xml, R"(<(\w+) )", "Nonsense", true, dice);
    case 2: return ReplaceOne(xml, R"( (\w+)=")", "nonsense", false, dice);
    // The raw string has the delimiter x because the pattern itself contains a parenthesis
    // followed by a quote.
    case 3: return ReplaceOne(xml, R"x(="([^"]{1,200})")x", dice.OneIn(2) ? "nonsense" : "", false, dice);
    case 4: return ReplaceOne(xml, R"((<\w[^<>]{1,999}/>))", "", false, dice);
    case 5: return ReplaceOne(xml, R"x(template="([^"]{1,200})")x", "Common/Dialog", false, dice);
    default: return AbsurdNumber(xml, dice);
  }
}

Damage DamageValue(const std::string& json, Dice& dice) {
  constexpr std::array kOtherShapes{"null", "[]", "{}", "[null]", "\"text\"", "true"};
  switch (dice.Range(0, 8)) {
    case 0: return DamageBytes(json, dice);
    case 1: return ReplaceOne(json, kNumber, dice.Pick(kOtherShapes), false, dice);
    // Brackets are excluded inside the match, so only innermost lists and objects qualify: in
    // [[1,2],[3]] those are [1,2] and [3].
    case 2: return ReplaceOne(json, R"((\[[^\[\]]{1,999}\]|\{[^{}]{1,999}\}))", dice.Pick(kOtherShapes), false, dice);
    // The quotes stay, so a key or a text becomes another valid string.
    case 3: return ReplaceOne(json, R"x("(\w{1,99})")x", "77777", false, dice);
    default: return AbsurdNumber(json, dice);
  }
}

Damage DamageBytes(const std::string& text, Dice& dice) {
  const auto anyPlace = [&] { return static_cast<size_t>(dice.Range(0, static_cast<int>(text.size()))); };
  // An empty text has nothing to cut or garble, so it can only be gone.
  switch (text.empty() ? 0 : dice.Range(0, 4)) {
    case 0: return {std::nullopt, "it is gone", true};
    case 1: return {"", "it is empty", true};
    case 2: {
      const size_t length = anyPlace();
      // The length is below the text's size, so at least one byte is lost. The result may still
      // parse, which is why it is not marked unreadable.
      return {text.substr(0, length), fmt::format("it ends after {} bytes", length)};
    }
    default: {
      constexpr int kStrayBytes = 8;
      std::string garbled = text;
      // Range must leave out its upper bound, as at() would throw at text.size(). Places can
      // repeat, so fewer than eight bytes may change.
      for (int i = 0; i < kStrayBytes; ++i) garbled.at(anyPlace()) = static_cast<char>(dice.Range(0, 256));
      return {garbled, "it has stray bytes"};
    }
  }
}

}  // namespace seafront
