/*
 * Loads a comma-separated file from disk into rows of cells, which are then read by position.
 */
#include "config/table/CsvController.h"

#include <fstream>

#include "config/table/CSVLoader.h"
#include "platform/base/Numeric.h"
#include "platform/base/Runtime.h"

namespace seafront {

CsvController& CsvController::GetInstance() { return Runtime::Get<CsvController>(); }

void CsvController::loadFile(const std::string& folder, const std::string& fileName) {
  // Cleared before the file is opened, so a file that cannot be read leaves no rows.
  arrayData.clear();
  std::ifstream file(folder + "//" + fileName);
  for (std::string line; std::getline(file, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // A blank line still gives one empty cell, so row indexes keep step with the file's lines.
    const auto cells = SplitCells(line, ',');
    arrayData.emplace_back(cells.begin(), cells.end());
  }
}

int CsvController::getInt(size_t row, size_t column) const { return ParseNumber<int>(getString(row, column)); }

}  // namespace seafront
