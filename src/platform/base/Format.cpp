/*
 * Puts values into text patterns. `FormatList` copies plain characters and hands each field's
 * style to its argument, which renders itself by type. Numbers become a `DecimalDigits`, which is
 * rounded and written in the general form or by the `DigitLayout` read from the style. Rounding
 * works on decimal digits already cut to the type's precision, so the double 2.675 gives 2.68 with
 * two decimals although its binary value lies just below.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/base/Error.h"

namespace seafront {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// No 64-bit integer has more digits than this, so the general form writes integers out in full.
constexpr int kIntegerDigits = 19;
constexpr int kSmallestPlainExponent = -4;

/// How the digits of a number are laid out around the point.
struct DigitLayout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

/// A number as decimal digits: 0.`digits` times ten to the power of `point`. Zero has no digits.
class DecimalDigits {
 public:
  // The sign is cut from the text because negating the lowest integer would overflow.
  explicit DecimalDigits(std::int64_t number)
      : digits(std::to_string(number).substr(number < 0 ? 1 : 0)), negative(number < 0), precision(kIntegerDigits) {
    point = static_cast<int>(digits.size());
    TrimZeros();
  }

  // At 15 digits 0.05 prints as "5.00000000000000e-02", which leaves the digits "5" and a point of
  // -1. The number must be finite, as the text needs an exponent.
  DecimalDigits(double number, int precision) : negative(number < 0), precision(precision) {
    const std::string text = fmt::format("{:.{}e}", std::abs(number), precision - 1);
    const size_t exponent = text.find('e');
    digits = text[0] + text.substr(2, exponent - 2);
    point = std::stoi(text.substr(exponent + 1)) + 1;
    TrimZeros();
  }

  // Works on the object itself, as `Plain` does: the point and digits may change, so one object
  // serves for one text.
  std::string General() {
    const int exponent = point - 1;
    // At the smallest plain exponent the digits reach at most `precision` + 3 decimals, so this
    // limit cuts none off.
    if (exponent >= kSmallestPlainExponent && exponent < precision) return Plain({.maxDecimals = 2 * precision});
    point = 1;
    return fmt::format("{}E{:+03}", Plain({.maxDecimals = precision}), exponent);
  }

  std::string Plain(const DigitLayout& layout) {
    RoundTo(point + layout.maxDecimals);
    // The sign is chosen after rounding, so -0.004 with two decimals is "0.00" and not "-0.00".
    std::string text = negative && !digits.empty() ? "-" : "";
    // `left` counts the whole digits still to write; a comma follows when a multiple of three
    // remains, as after the 1 in "1,235".
    for (int left = std::max(digits.empty() ? 0 : point, layout.minWhole); left > 0; --left) {
      text += At(point - left);
      if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, digits.empty() ? 0 : Count() - point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += At(point + i);
    return text;
  }

 private:
  int Count() const { return static_cast<int>(digits.size()); }
  char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }
  // When all are zeros, npos + 1 wraps to 0 and the whole string goes.
  void TrimZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

  // Keeps the first `kept` digits. The count can be zero or negative when the number is far
  // smaller than the last decimal shown.
  void RoundTo(int kept) {
    if (kept >= Count()) return;
    const bool up = At(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (!up) return TrimZeros();
    // Nines would turn into zeros, so they go and the digit before them takes the carry. If none
    // is left, the number gains a place: 9.99 to one decimal goes from "999" to "1" with the point
    // at 2, which is 10.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits.push_back('0');
      ++point;
    }
    ++digits.back();
  }

  std::string digits;
  int point = 0;
  bool negative;
  int precision;
};

// Accepts 0 to 99 and nothing around it. An empty text fails too, so the pattern "{}" raises.
std::optional<int> SmallCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 0 || count > 99) return std::nullopt;
  return count;
}

// "0.##" gives one whole digit at least and from zero to two decimals.
DigitLayout LayoutOfPicture(std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
          .maxDecimals = static_cast<int>(decimals.size()),
          .grouped = whole.find(',') != std::string_view::npos};
}

DigitLayout LayoutOf(std::string_view style) {
  if (style.find_first_not_of("#0,.") == std::string_view::npos) return LayoutOfPicture(style);
  const char letter = style.front();
  const bool whole = letter == 'D' || letter == 'd';
  const bool grouped = letter == 'N' || letter == 'n';
  // Without a count, "D" means one digit and the other letters two decimals.
  const auto count = style.size() > 1 ? SmallCount(style.substr(1)) : whole ? 1 : 2;
  if (!count || !(whole || grouped || letter == 'F' || letter == 'f')) Raise("\"{}\" is no number style", style);
  if (whole) return {.minWhole = std::max(*count, 1)};
  return {.minDecimals = *count, .maxDecimals = *count, .grouped = grouped};
}

std::string Styled(DecimalDigits number, std::string_view style) {
  return style.empty() ? number.General() : number.Plain(LayoutOf(style));
}

std::string StyledReal(double number, int precision, std::string_view style) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return Styled(DecimalDigits(number, precision), style);
}

}  // namespace

std::string FormatArg::Text(std::string_view style) const {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return Styled(DecimalDigits(*number), style);
  // Widening turns 0.1F into 0.100000001490116; the cut to 7 digits brings back 0.1.
  if (const auto* number = std::get_if<float>(&value)) return StyledReal(*number, kFloatDigits, style);
  if (const auto* number = std::get_if<double>(&value)) return StyledReal(*number, kDoubleDigits, style);
  return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool brace = c == '{' || c == '}';
    if (!brace || (i + 1 < pattern.size() && pattern[i + 1] == c)) {
      text += c;
      if (brace) ++i;
      continue;
    }
    const size_t close = pattern.find('}', i);
    if (c == '}' || close == std::string_view::npos) Raise("unmatched brace in \"{}\"", pattern);
    const std::string_view field = pattern.substr(i + 1, close - i - 1);
    // With no colon the whole field is the index and the style comes out empty.
    const size_t colon = std::min(field.find(':'), field.size());
    const auto index = SmallCount(field.substr(0, colon));
    if (!index || *index >= std::ssize(args)) Raise("no argument for {{{}}} in \"{}\"", field, pattern);
    text += args[*index].Text(field.substr(std::min(colon + 1, field.size())));
    i = close;
  }
  return text;
}

}  // namespace seafront
