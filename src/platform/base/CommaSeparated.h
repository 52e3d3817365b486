#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// Cuts comma-separated text into rows of cells. The tables and the localisation table share this reader; where their
/// formats differ, `Quoting` says how.
class CommaSeparated {
 public:
  enum class Quoting {
    /// A comma always ends a cell and a quote is a character like any other, so that a table's cell is what its row
    /// shows between two commas, and a list in it can be cut at "#" without a second look.
    None,
    /// A text holds commas and line breaks of its own: a cell may be in double quotes (two of them stand for one), and
    /// "\n" in it is a line break, so that translators can keep each text on one line.
    Texts,
  };

  /// Every row, an empty one as one empty cell. A row ends at "\n", "\r\n" or "\r"; a byte-order mark is skipped.
  static std::vector<std::vector<std::string>> Rows(std::string_view text, Quoting quoting);
};

}  // namespace seafront
