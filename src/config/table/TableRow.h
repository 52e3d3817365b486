#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/table/CSVLoader.h"
#include "config/table/ColumnsRead.h"
#include "config/table/TableCell.h"
#include "core/numbers/BigNumber.h"

namespace seafront {

/// One record while a reader turns it into a row model: `row["hotel_level"].Int()`.
class TableRow {
 public:
  TableRow(const CSVRecord& record, std::string_view table, size_t number, MissingColumn missing)
      : record(record), table(table), number(number), missing(missing) {}

  TableCell operator[](std::string_view column) const {
    ColumnsRead::Note(table, column);
    return TableCell(record.GetField(column), {table, number, column}, missing);
  }

  /// The amount that is written as two columns.
  BigNumber Amount(std::string_view mantissa, std::string_view units) const {
    return BigNumber((*this)[mantissa].Double(), (*this)[units].Int());
  }

 private:
  const CSVRecord& record;
  std::string_view table;
  size_t number;
  MissingColumn missing;
};

/// Hands every row of the table at `path` to `visit`, in file order.
template <class Visitor>
void ForEachRow(std::string_view path, Visitor visit, MissingColumn missing = MissingColumn::GivesZero) {
  const CSVTable table = CSVLoader::LoadCSV(path);
  size_t number = CSVTable::kLeadingRows;
  for (const CSVRecord& record : table.Records()) visit(TableRow(record, path, ++number, missing));
}

/// What `read` makes of every row of the table at `path`, in file order.
template <class Reader>
auto ReadRows(std::string_view path, Reader read, MissingColumn missing = MissingColumn::GivesZero) {
  std::vector<std::invoke_result_t<Reader, const TableRow&>> rows;
  ForEachRow(
      path, [&](const TableRow& row) { rows.push_back(read(row)); }, missing);
  return rows;
}

/// The rows by one of their fields. A later row replaces an earlier one of the same key, in its place.
template <class Row, class Field>
auto IndexBy(const std::vector<Row>& rows, Field key) {
  tsl::ordered_map<std::remove_cvref_t<std::invoke_result_t<Field, const Row&>>, Row> index;
  for (const Row& row : rows) index.insert_or_assign(std::invoke(key, row), row);
  return index;
}

/// What `read` makes of every row, by the integer in `keyColumn`, which must not repeat.
template <class Reader>
auto ReadUniqueRows(std::string_view path, std::string_view keyColumn, Reader read) {
  tsl::ordered_map<int, std::invoke_result_t<Reader, const TableRow&>> index;
  ForEachRow(path, [&](const TableRow& row) {
    if (!index.emplace(row[keyColumn].Int(), read(row)).second) row[keyColumn].Fail("an earlier row has the same key");
  });
  return index;
}

}  // namespace seafront
