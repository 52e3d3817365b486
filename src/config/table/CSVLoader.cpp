#include "config/table/CSVLoader.h"

#include <algorithm>
#include <string>

#include "platform/base/CommaSeparated.h"
#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/resources/Resources.h"

namespace seafront {

namespace {

constexpr char kRowEnd = '\r';

/// Makes every line ending one `kRowEnd`. Pairs collapse, which also swallows a single blank line. The texts of the
/// localisation table drop every blank line instead; a table keeps the format by which a second blank line is a row
/// that ends before its first column, and so an error, where a table has lost a row's cells.
std::string NormaliseRowEnds(std::string_view source) {
  std::string text(WithoutByteOrderMark(source));
  std::ranges::replace(text, '\n', kRowEnd);
  text.erase(text.find_last_not_of(kRowEnd) + 1);
  text.erase(0, text.find_first_not_of(kRowEnd));

  std::string collapsed;
  for (size_t i = 0; i < text.size(); ++i) {
    collapsed += text[i];
    if (text[i] == kRowEnd && text[i + 1] == kRowEnd) ++i;
  }
  return collapsed;
}

}  // namespace

std::vector<std::string_view> SplitCells(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

CSVTable CSVLoader::LoadCSV(std::string_view path) {
  const auto text = Runtime::GetHost().resources->Read(std::string(path) + ".csv");
  if (!text) Raise("{}: there is no such table", path);
  return LoadCSV(path, *text);
}

CSVTable CSVLoader::LoadCSV(std::string_view path, std::string_view text) {
  const auto rows = CommaSeparated::Rows(NormaliseRowEnds(text), CommaSeparated::Quoting::None);
  if (rows.size() < CSVTable::kLeadingRows) Raise("{}: a table begins with a header row and a second row", path);

  CSVTable table;
  const auto& headers = rows.front();
  for (const auto& name : headers) table.AddHeaders(name);
  for (size_t i = CSVTable::kLeadingRows; i < rows.size(); ++i) {
    const auto& cells = rows[i];
    if (cells.size() < headers.size()) {
      Raise("{}, row {}, column {}: the row ends before this column", path, i + 1, headers[cells.size()]);
    }
    table.AddRecord(CreateRecord(headers, cells));
  }
  return table;
}

CSVRecord CSVLoader::CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string>& cells) {
  CSVRecord record;
  for (size_t i = 0; i < headers.size(); ++i) record.AddField(headers[i], cells.at(i));
  return record;
}

}  // namespace seafront
