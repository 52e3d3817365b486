/*
 * Keeps a row's cells in column order and finds them by a linear search on the name.
 */
#include "config/table/CSVRecord.h"

#include <fmt/core.h>

namespace seafront {

void CSVRecord::AddField(std::string_view name, std::string_view cell) {
  if (!GetField(name)) fields.emplace_back(name, cell);
}

std::optional<std::string_view> CSVRecord::GetField(std::string_view name) const {
  for (const auto& [column, cell] : fields) {
    // The view points into this record, so it must not outlive it or a later AddField, which may
    // move the strings.
    if (column == name) return cell;
  }
  return std::nullopt;
}

std::string CSVRecord::ToString() const {
  std::string text;
  for (const auto& [column, cell] : fields) text += fmt::format(" [{}  {} ]", column, cell);
  return text;
}

}  // namespace seafront
