#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace seafront {

/// Drops the fraction. A value outside the type gives the nearest limit, and one that is no number gives 0.
template <std::integral T = int>
T Truncate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

/// The nearest integer, halves to the even neighbour; saturates like `Truncate`.
template <std::integral T = int>
T RoundHalfEven(double value) {
  return Truncate<T>(std::nearbyint(value));
}

/// Reads a whole text as a finite number that fits `T`, whatever the device's language. Blanks around it are allowed.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// As `TryParseNumber`, but raises.
template <class T>
T ParseNumber(std::string_view text) {
  const auto value = TryParseNumber<T>(text);
  if (!value) Raise("\"{}\" is not a {} in range", text, std::integral<T> ? "whole number" : "number");
  return *value;
}

}  // namespace seafront
