#pragma once

#include <string>
#include <vector>

namespace seafront {

/// Reads any comma-separated file on disk as a plain grid, with no header.
class CsvController {
 public:
  static CsvController& GetInstance();

  /// A file that cannot be opened gives no rows.
  void loadFile(const std::string& folder, const std::string& fileName);
  const std::string& getString(size_t row, size_t column) const { return arrayData.at(row).at(column); }
  int getInt(size_t row, size_t column) const;

 private:
  std::vector<std::vector<std::string>> arrayData;
};

}  // namespace seafront
