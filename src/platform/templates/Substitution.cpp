/*
 * Replaces the dollar expressions in a text in one pass from left to right. Substitute copies
 * plain text and named values itself and gives any other braced content to Arithmetic, a recursive
 * descent parser that consumes `rest` as it goes. Inserted values are not scanned again, so a
 * dollar sign inside a value stays as it is.
 */
#include "platform/templates/Substitution.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace seafront {
namespace {

// Also bounds the recursion: each nested bracket or minus uses up at least one character, so
// Factor cannot go deeper than the text is long.
constexpr size_t kLongestSum = 200;

/// The name that `text` begins with, if any.
std::string_view LeadingName(std::string_view text) {
  if (text.empty() || std::isalpha(static_cast<unsigned char>(text.front())) == 0) return {};
  // Only letters and digits continue a name, so "$row_2" reads the name "row" and keeps "_2" as
  // text.
  return {text.begin(), std::ranges::find_if(text, [](unsigned char c) { return std::isalnum(c) == 0; })};
}

const std::string& ValueNamed(std::string_view name, const TemplateValues& values) {
  const auto found = values.find(name);
  if (found == values.end()) Raise("unknown parameter \"{}\"", name);
  return found->second;
}

class Arithmetic {
 public:
  Arithmetic(std::string_view text, const TemplateValues& values) : whole(text), rest(text), values(values) {}

  double Result() {
    if (whole.size() > kLongestSum) Reject();
    const double result = Sum();
    // Text left over means a malformed sum, as in "2 3". The finite check catches results such as
    // that of "1 / 0".
    if (!Trimmed(rest).empty() || !std::isfinite(result)) Reject();
    return result;
  }

 private:
  double Sum() {
    // Looping keeps operators of one rank left to right: "7 - 2 - 1" is 5 - 1 = 4. Product takes
    // its operators first, which gives them precedence.
    for (double value = Product();;) {
      if (Accept("+")) {
        value += Product();
      } else if (Accept("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Accept("*")) {
        value *= Factor();
      } else if (Accept("//")) {
        // Rounds down, not towards zero: "-7 // 2" is floor(-3.5) = -4.
        value = std::floor(value / Factor());
      } else if (Accept("/")) {
        value /= Factor();
      } else if (Accept("%")) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Accept("-")) return -Factor();
    if (Accept("(")) {
      const double value = Sum();
      if (!Accept(")")) Reject();
      return value;
    }
    // The failed Accept calls above have already trimmed `rest`, so a name or number stands at its
    // front.
    const std::string_view name = LeadingName(rest);
    if (name.empty()) return TakeNumber(rest);
    rest.remove_prefix(name.size());
    std::string_view value = ValueNamed(name, values);
    // Reads from a local view, so `rest` moves past the name only. A negative value works here
    // because from_chars takes a leading minus.
    return TakeNumber(value);
  }

  double TakeNumber(std::string_view& text) const {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) Reject();
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return number;
  }

  bool Accept(std::string_view sign) {
    rest = Trimmed(rest);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  [[noreturn]] void Reject() const { Raise("cannot work out \"{}\"", whole); }

  std::string_view whole;
  std::string_view rest;
  const TemplateValues& values;
};

}  // namespace

std::string Substitute(std::string_view text, const TemplateValues& values) {
  std::string result;
  for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
    result += text.substr(0, sign);
    text.remove_prefix(sign + 1);
    if (text.starts_with('{')) {
      const size_t end = text.find('}');
      if (end == std::string_view::npos) Raise("\"${{\" is not closed");
      // A lone name is inserted as text and need not be a number: with w = "007", "${w}" gives
      // "007" but "${w + 0}" gives "7". Sums print with up to six significant digits, so "${10 /
      // 4}" gives "2.5".
      const std::string_view inside = text.substr(1, end - 1);
      // Adding zero turns a negative zero into a plain one.
      result += LeadingName(inside) == inside ? ValueNamed(inside, values)
                                              : fmt::format("{:g}", Arithmetic(inside, values).Result() + 0.0);
      text.remove_prefix(end + 1);
    } else if (const std::string_view name = LeadingName(text); !name.empty()) {
      result += ValueNamed(name, values);
      text.remove_prefix(name.size());
    } else {
      // A dollar sign before anything else stays: "$5" is unchanged, and "$$5" becomes "$5" too.
      result += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
    }
  }
  return result += text;
}

}  // namespace seafront
