#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

// How attribute texts become values: `ParseField` answers false for a text that is no such value. An overload beside
// any other type makes that type usable as a field.

namespace seafront {

/// "true" or "false".
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseField(std::string_view text, Vec2& value);
bool ParseField(std::string_view text, Color& value);

template <class T>
requires std::is_arithmetic_v<T>
bool ParseField(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(static_cast<double>(value));
}

/// A member's name; its first letter may be small.
template <class E>
requires std::is_enum_v<E>
bool ParseField(std::string_view text, E& value) {
  std::string name(text);
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  auto member = EnumFromName<E>(name);
  if (!member) member = EnumFromName<E>(text);
  if (member) value = *member;
  return member.has_value();
}

template <class T>
bool ParseField(std::string_view text, std::optional<T>& value) {
  return ParseField(text, value.emplace());
}

/// Items apart by commas; numbers may also be apart by spaces.
template <class T>
bool ParseField(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : Tokens(text, std::is_arithmetic_v<T> ? ", \t\r\n" : ",")) {
    if (!ParseField(item, values.emplace_back())) return false;
  }
  return true;
}

}  // namespace seafront
