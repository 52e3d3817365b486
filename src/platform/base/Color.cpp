/*
 * Turns a colour text into four channels; a name is swapped for its hex code, which then goes
 * through the same parser.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/base/Strings.h"

namespace seafront {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kHtmlColors{{
    {"black", "#000"},
    {"white", "#FFF"},
    {"red", "#F00"},
    {"lime", "#0F0"},
    {"blue", "#00F"},
    {"yellow", "#FF0"},
    {"cyan", "#0FF"},
    {"magenta", "#F0F"},
    {"silver", "#C0C0C0"},
    {"grey", "#808080"},
    {"gray", "#808080"},
    {"maroon", "#800000"},
    {"olive", "#808000"},
    {"green", "#008000"},
    {"purple", "#800080"},
    {"teal", "#008080"},
    {"navy", "#000080"},
    {"orange", "#FFA500"},
}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, code] : kHtmlColors) {
      // Each code in the table starts with "#", so this second call never comes back here.
      if (EqualsIgnoringCase(text, name)) return Parse(code);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  // Short forms spend one digit on a channel and divide by 15: "#F80" gives 1, 8/15 and 0, with
  // opacity left at 1.
  const size_t digits = text.size() > 4 ? 2 : 1;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Reading stops at the first character that is no hex digit, so "1G" ends one short and is
    // refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels.at(i) = static_cast<float>(value) / (digits == 2 ? 255.0F : 15.0F);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace seafront
