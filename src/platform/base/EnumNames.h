#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace seafront {

/// The values among which an enumeration's members are looked for. Specialise it for one that lies outside.
template <class E>
inline constexpr std::pair<int, int> kEnumRange{0, 127};

namespace detail {

/// The compiler spells a template argument out in the function's signature, as a cast when it is no member.
template <auto Value>
consteval std::string_view SpelledName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... Offset>(std::integer_sequence<int, Offset...>) {
  return std::array{SpelledName<static_cast<E>(kEnumRange<E>.first + Offset)>()...};
}
(std::make_integer_sequence<int, kEnumRange<E>.second - kEnumRange<E>.first + 1>());

}  // namespace detail

/// The member's name as it is declared; empty for a value that is no member.
template <class E>
std::string_view NameOf(E value) {
  const auto index = static_cast<size_t>(static_cast<long long>(value) - kEnumRange<E>.first);
  return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = detail::kEnumNames<E>;
  const auto found = std::find(names.begin(), names.end(), name);
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<E>(kEnumRange<E>.first + (found - names.begin()));
}

}  // namespace seafront
