/*
 * Moves a single view through the text: each helper takes what it recognises off the front, so the
 * view is what is still unread.
 */
#include "platform/base/CommaSeparated.h"

#include "platform/base/Strings.h"

namespace seafront {
namespace {

bool Take(std::string_view& text, std::string_view prefix) {
  const bool found = text.starts_with(prefix);
  if (found) text.remove_prefix(prefix.size());
  return found;
}

bool AtRowEnd(std::string_view text) { return text.starts_with('\n') || text.starts_with('\r'); }

/// Takes one cell off the front of `text`, leaving the comma or row end after it.
std::string TakeCell(std::string_view& text, CommaSeparated::Quoting quoting) {
  const bool texts = quoting == CommaSeparated::Quoting::Texts;
  bool quoted = texts && Take(text, "\"");
  std::string cell;
  while (!text.empty() && (quoted || (!text.starts_with(',') && !AtRowEnd(text)))) {
    if (texts && Take(text, "\\n")) {
      cell += '\n';
    } else if (quoted && Take(text, "\"\"")) {
      cell += '"';
    } else if (quoted && Take(text, "\"")) {
      quoted = false;
    } else if (!(quoted && Take(text, "\r"))) {
      cell += text.front();
      text.remove_prefix(1);
    }
  }
  return cell;
}

}  // namespace

std::vector<std::vector<std::string>> CommaSeparated::Rows(std::string_view text, Quoting quoting) {
  text = WithoutByteOrderMark(text);
  std::vector<std::vector<std::string>> rows;
  while (!text.empty()) {
    auto& row = rows.emplace_back();
    // A comma promises one more cell, so "a," gives "a" and an empty one.
    do {
      row.push_back(TakeCell(text, quoting));
    } while (Take(text, ","));
    if (!Take(text, "\r\n") && !Take(text, "\n")) Take(text, "\r");
  }
  return rows;
}

}  // namespace seafront
