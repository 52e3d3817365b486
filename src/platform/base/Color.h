#pragma once

#include <optional>
#include <string_view>

namespace seafront {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the basic HTML colour names.
  static std::optional<Color> Parse(std::string_view text);

  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace seafront
