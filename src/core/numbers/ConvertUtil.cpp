/*
 * Turns the text of numbers into integers and floating values, and large values into short display
 * text. The four readers share one cutter, which checks the text and splits it at the point. The
 * integer readers then round on the digits themselves, while the floating readers join the pieces
 * again and parse them.
 */
#include "core/numbers/ConvertUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/numbers/BigNumber.h"
#include "platform/base/Format.h"
#include "platform/base/Numeric.h"

namespace seafront::inline GameUtils {
namespace {

/// A decimal number cut at its point, so that it can be rounded without passing through a double.
struct DecimalText {
  std::string whole;  // With the sign, and never without a digit.
  std::string fraction;
};

DecimalText CutDecimal(std::string_view original) {
  std::string_view text = Trimmed(original);
  const bool negative = text.starts_with('-') || text.ends_with('-');
  if (text.starts_with('-') || text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.ends_with('-') || text.ends_with('+')) {
    text.remove_suffix(1);
  }
  const size_t point = std::min(text.find('.'), text.size());
  std::string whole(text.substr(0, point));
  // A leading comma is kept so that the digit check below refuses it: "1,234" reads as 1234,
  // ",234" raises.
  if (!whole.starts_with(',')) std::erase(whole, ',');
  std::string fraction(text.substr(std::min(point + 1, text.size())));
  const std::string digits = whole + fraction;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    Raise("\"{}\" is not a number", original);
  }
  return {(negative ? "-0" : "0") + whole, std::move(fraction)};
}

// With trailing zeros gone, a half is exactly "5" and text order tells the rest: "49" stays, "51"
// moves away from zero. So 2.5 gives 2, 3.5 gives 4 and -3.5 gives -4.
template <class T>
T RoundedDecimal(std::string_view text) {
  auto [wholeText, fraction] = CutDecimal(text);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  const auto whole = TryParseNumber<T>(wholeText);
  // The sign comes from the text, since "-0" parses to 0 and -0.7 must still become -1.
  const bool negative = wholeText.front() == '-';
  const bool away = whole && (fraction == "5" ? *whole % 2 != 0 : fraction > "5");
  // At the type's limit a step away raises here, as the addition below would overflow.
  if (!whole || (away && *whole == (negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max()))) {
    Raise("\"{}\" is out of range", text);
  }
  if (!away) return *whole;
  return negative ? *whole - 1 : *whole + 1;
}

}  // namespace

std::int64_t ConvertUtil::Str2Long(std::string_view str) { return str.empty() ? 0 : RoundedDecimal<std::int64_t>(str); }

int ConvertUtil::Str2Int(std::string_view str) { return RoundedDecimal<int>(str); }

double ConvertUtil::Str2Double(std::string_view str) {
  const auto [whole, fraction] = CutDecimal(str);
  return ParseNumber<double>(whole + "." + fraction + "0");
}

float ConvertUtil::Str2Float(std::string_view str) {
  const double value = Str2Double(str);
  // Checked before the cast, which is undefined for a value beyond float's range.
  if (std::abs(value) > std::numeric_limits<float>::max()) Raise("\"{}\" is out of range", str);
  return static_cast<float>(value);
}

std::string ConvertUtil::ToUnitsString(double number) {
  return number < 1e6 ? FormatValue(number, "#,0") : GetUnitsString(number);
}

std::string ConvertUtil::GetUnitsString(double tokensTemp) {
  const BigNumber amount(tokensTemp);
  return FormatValue(amount.number, "F3") + amount.GetUnits();
}

std::int64_t ConvertUtil::GetNum(double num, int unit) { return Truncate<std::int64_t>(std::pow(1000.0, unit) * num); }

}  // namespace seafront::inline GameUtils
