#pragma once

#include <string>

#include <tsl/ordered_map.h>

namespace seafront::inline DataManager::inline Model {

/// One vending machine.
struct VmConfigModel {
  int VmId = 0;
  int RefreshCd = 0;       ///< Seconds.
  std::string RewardTime;  ///< "least#most" seconds of income.
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/vm_config".
struct VmConfigReader {
  static tsl::ordered_map<int, VmConfigModel> GetVmConfigDic();
};

}  // namespace seafront::inline CSV::inline CSVReader
