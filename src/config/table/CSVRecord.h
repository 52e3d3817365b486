#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace seafront {

/// One data row of a table: its cells by column name, in the order of the columns.
class CSVRecord {
 public:
  /// The first column of a name wins.
  void AddField(std::string_view name, std::string_view cell);
  std::optional<std::string_view> GetField(std::string_view name) const;
  std::string ToString() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace seafront
