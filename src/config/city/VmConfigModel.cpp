/*
 * Loads the vending machines by id. The reward time stays as raw text, so whoever uses it has to
 * split the two bounds itself.
 */
#include "config/city/VmConfigModel.h"

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

VmConfigModel ReadVendingMachine(const TableRow& row) {
  return {
      .VmId = row["vm_id"].Int(),
      .RefreshCd = row["refresh_cd"].Int(),
      .RewardTime = row["reward_time"].Text(),
  };
}

}  // namespace

tsl::ordered_map<int, VmConfigModel> VmConfigReader::GetVmConfigDic() {
  return IndexBy(ReadRows("CSV/vm_config", ReadVendingMachine), &VmConfigModel::VmId);
}

}  // namespace seafront::inline CSV::inline CSVReader
