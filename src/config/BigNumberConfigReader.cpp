/*
 * Builds the dictionary of number units from its table, keyed by the `units` column, which is also
 * stored in the value beside its text.
 */
#include "config/BigNumberConfigReader.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

tsl::ordered_map<int, BigNumberConfig> BigNumberConfigReader::GetBigNumberConfigDic() {
  return ReadUniqueRows("CSV/unit_config", "units", [](const TableRow& row) {
    return BigNumberConfig{.units = row["units"].Int(), .units_mean = row["units_mean"].Text()};
  });
}

}  // namespace seafront::inline CSV::inline CSVReader
