/*
 * Splits a marked-up text into plain characters and a list of colour changes in one pass, with a
 * stack for nested colours. Each change is stored at its byte offset in the plain text, so the
 * list is sorted and can be searched.
 */
#include "platform/text/Markup.h"

#include <algorithm>

namespace seafront {
namespace {

constexpr size_t kLongestTag = std::string_view("[RRGGBBAA]").size();

/// What stands between the brackets that `text` begins with.
std::string_view LeadingTag(std::string_view text) {
  // Needs a text that is not empty. The search stops at the longest tag's length, so a stray
  // bracket costs little.
  const size_t close = text.front() == '[' ? text.substr(0, kLongestTag).find(']') : std::string_view::npos;
  return close == std::string_view::npos ? std::string_view() : text.substr(1, close - 1);
}

}  // namespace

Markup Markup::Parse(std::string_view text) {
  Markup markup;
  std::vector<Color> open;
  while (!text.empty()) {
    const std::string_view tag = LeadingTag(text);
    const auto color = tag.size() == 6 || tag.size() == 8 ? Color::Parse("#" + std::string(tag)) : std::nullopt;
    if (!color && tag != "-") {
      markup.plain += text.front();
      text.remove_prefix(1);
      continue;
    }
    if (color) {
      open.push_back(*color);
    } else if (!open.empty()) {
      // A closing tag with nothing open is still removed from the text.
      open.pop_back();
    }
    markup.changes.push_back({markup.plain.size(), open.empty() ? std::nullopt : std::optional(open.back())});
    text.remove_prefix(tag.size() + 2);
  }
  return markup;
}

std::optional<Color> Markup::ColorAt(size_t byte) const {
  // A change at `byte` itself already counts, and the last of several at one offset wins.
  const auto next = std::ranges::upper_bound(changes, byte, {}, &Change::at);
  return next == changes.begin() ? std::nullopt : std::prev(next)->color;
}

}  // namespace seafront
