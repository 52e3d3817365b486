#pragma once

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumberConfig.h"

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/unit_config", the suffixes of big numbers.
struct BigNumberConfigReader {
  static tsl::ordered_map<int, BigNumberConfig> GetBigNumberConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
