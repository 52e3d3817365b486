#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/table/CSVTable.h"

namespace seafront {

/// Cuts a table's text into a header row and records. There is no quoting and no trimming: a comma always ends a cell.
class CSVLoader {
 public:
  /// Loads the resource at `path`, which has no extension ("CSV/base_config").
  static CSVTable LoadCSV(std::string_view path);
  /// Parses a text that is already loaded; `path` only names it in errors.
  static CSVTable LoadCSV(std::string_view path, std::string_view text);
  /// Extra cells are ignored; a missing one is an error.
  static CSVRecord CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string>& cells);
};

/// The pieces of `text` between the separators; an empty text is one empty piece.
std::vector<std::string_view> SplitCells(std::string_view text, char separator);

}  // namespace seafront
