/*
 * Turns a cell's text into numbers, lists or model types by handing a parser to `Parse`, which
 * deals with missing columns and failed conversions in one place. List readings pass through
 * `ParseList`, which wraps the parser to run on each piece and then relies on `Parse` as well.
 */
#include "config/table/TableCell.h"

#include <exception>

#include "config/table/BaseAutoCSVReader.h"
#include "config/table/CSVLoader.h"
#include "core/numbers/ConvertUtil.h"
#include "platform/base/Error.h"
#include "platform/base/Numeric.h"

namespace seafront {

template <class Parser>
auto TableCell::Parse(Parser parser) const -> decltype(parser(std::string_view())) {
  // Only a missing column ends here, with an error or an empty value such as 0 or a list without
  // elements. An empty cell still has text and goes on to the parser.
  if (!text) {
    if (missing == MissingColumn::IsAnError) Fail("the table has no such column");
    return {};
  }
  try {
    return parser(*text);
  } catch (const std::exception& error) {
    // `Fail` does not return, so this path needs no value.
    Fail(error.what());
  }
}

template <class Parser>
auto TableCell::ParseList(Parser parser) const -> std::vector<decltype(parser(std::string_view()))> {
  return Parse([parser](std::string_view cell) { return ParsePieces(cell, parser); });
}

std::vector<std::string> TableCell::Texts() const {
  return ParseList([](std::string_view piece) { return std::string(piece); });
}

int TableCell::Int() const { return Parse(ParseNumber<int>); }

std::int64_t TableCell::Long() const { return Parse(ParseNumber<std::int64_t>); }

float TableCell::Float() const { return Parse(ParseNumber<float>); }

double TableCell::Double() const { return Parse(ParseNumber<double>); }

std::vector<int> TableCell::Ints() const { return ParseList(ParseNumber<int>); }

std::vector<double> TableCell::Doubles() const { return ParseList(ParseNumber<double>); }

std::vector<int> TableCell::RoundedInts() const { return ParseList(ConvertUtil::Str2Int); }

template <class T>
T TableCell::As() const {
  return Parse(BaseAutoCSVReader::TypeTransaction<T>);
}

// The body of `As` is visible only in this source, so another type needs its own line here before
// callers can link to it.
template int TableCell::As() const;
template float TableCell::As() const;
template double TableCell::As() const;
template BigNumber TableCell::As() const;
template std::vector<int> TableCell::As() const;
template std::vector<float> TableCell::As() const;
template std::vector<std::int64_t> TableCell::As() const;

void TableCell::Fail(std::string_view reason) const {
  Raise("{}, row {}, column {}: {}", place.table, place.row, place.column, reason);
}

}  // namespace seafront
