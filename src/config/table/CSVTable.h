#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/table/CSVRecord.h"

namespace seafront {

/// A loaded table: its column names and its data rows, in file order.
class CSVTable {
 public:
  /// The header row and the row that explains it come before the first record.
  static constexpr size_t kLeadingRows = 2;

  const std::vector<std::string>& Headers() const { return headers; }
  const std::vector<CSVRecord>& Records() const { return records; }
  const CSVRecord& GetRecord(size_t index) const { return records.at(index); }

  void AddHeaders(std::string_view name) { headers.emplace_back(name); }
  void AddRecord(CSVRecord record) { records.push_back(std::move(record)); }

 private:
  std::vector<std::string> headers;
  std::vector<CSVRecord> records;
};

}  // namespace seafront
