/*
 * Parses truth values and big numbers, the cells that need more than a plain number conversion,
 * and raises an error on a malformed one.
 */
#include "config/table/BaseAutoCSVReader.h"

#include "platform/base/Error.h"
#include "platform/base/Numeric.h"

namespace seafront {

// An empty cell matches neither word and so raises.
bool BaseAutoCSVReader::GetBoolValue(std::string_view cell) {
  if (EqualsIgnoringCase(Trimmed(cell), "True")) return true;
  if (EqualsIgnoringCase(Trimmed(cell), "False")) return false;
  Raise("\"{}\" is neither True nor False", cell);
}

BigNumber BaseAutoCSVReader::GetBigNumber(std::string_view cell) {
  if (cell.empty()) return {};
  // "1.5#3" gives mantissa 1.5 and units 3, while "12" is a single piece and raises.
  const auto pieces = SplitCells(cell, '#');
  if (pieces.size() < 2) Raise("\"{}\" is not an amount of the form mantissa#units", cell);
  return BigNumber(ParseNumber<double>(pieces[0]), ParseNumber<int>(pieces[1]));
}

}  // namespace seafront
