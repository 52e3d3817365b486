#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace seafront {

/// One value to be put into a text. It owns the value, so a label may keep it and format again in another language.
class FormatArg {
 public:
  template <std::integral T>
  explicit(false) FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
  explicit(false) FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
  explicit(false) FormatArg(float number) : value(number) {}
  explicit(false) FormatArg(double number) : value(number) {}
  explicit(false) FormatArg(std::string text) : value(std::move(text)) {}
  explicit(false) FormatArg(std::string_view text) : value(std::string(text)) {}
  explicit(false) FormatArg(const char* text) : value(std::string(text)) {}
  template <class T>
  requires requires(const T& object) { std::string(object.ToString()); }
  explicit(false) FormatArg(const T& object) : value(object.ToString()) {}

  /// See `FormatValue`.
  std::string Text(std::string_view style) const;

  bool operator==(const FormatArg&) const = default;

 private:
  std::variant<std::int64_t, float, double, std::string> value;
};

/// A value as text, the same whatever the device's language. A double counts with 15 significant digits and a float
/// with 7; halves then round away from zero. Texts ignore the style.
///
///   ""      the general form: 2.5, 1000000, 1E+15, 1E-05
///   "D2"    at least two digits         "F2"   two decimals          "N2"   two decimals, comma groups
///   "#,0"   comma groups, no decimals   "0.00" two decimals          "0.##" up to two decimals
inline std::string FormatValue(const FormatArg& value, std::string_view style = {}) { return value.Text(style); }

/// `Format` for arguments that were gathered earlier.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Replaces each "{0}" or "{0:style}" in the pattern by that argument; "{{" and "}}" are single braces. Raises for a
/// malformed pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

}  // namespace seafront
