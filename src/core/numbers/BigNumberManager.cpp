#include "core/numbers/BigNumberManager.h"

#include "config/CsvReaderManager.h"
#include "platform/base/Numeric.h"

namespace seafront {

BigNumberManager::BigNumberManager() {
  const auto& table = CsvReaderManager::Instance().BigNumberConfigDic();
  bigNumberConfigDic.insert(table.begin(), table.end());
}

std::string BigNumberManager::GetUnitsMean(int units) const {
  if (units == 0) return "";
  const auto found = bigNumberConfigDic.find(units);
  return found == bigNumberConfigDic.end() ? "gg" : found->second.units_mean;
}

int BigNumberManager::GetMaxUnits() const {
  // A row's key is its `units`, so the row numbered one below the row count answers with that very number.
  return std::max(static_cast<int>(bigNumberConfigDic.size()) - 1, 0);
}

BigNumber BigNumberManager::ChangeBigNumber(std::string_view bigNumberStr) {
  const size_t mark = bigNumberStr.find('#');
  if (mark == std::string_view::npos) return BigNumber(ParseNumber<double>(bigNumberStr));
  const std::string_view rest = bigNumberStr.substr(mark + 1);
  const int units = ParseNumber<int>(bigNumberStr.substr(0, mark));
  return BigNumber(ParseNumber<double>(rest.substr(0, rest.find('#'))), units);
}

}  // namespace seafront
