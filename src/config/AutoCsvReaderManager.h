#pragma once

#include <vector>

#include "config/rewards/DailycheckConfigCSVAutoModel.h"
#include "config/rewards/EggfrenzyConfigCSVAutoModel.h"
#include "config/rewards/ItemConfigCSVAutoModel.h"
#include "config/rewards/ResetConfigCSVAutoModel.h"
#include "config/rewards/RouletteConfigCSVAutoModel.h"
#include "config/rewards/VippublicizeConfigCSVAutoModel.h"
#include "config/table/KeyedRows.h"
#include "core/base/Singleton.h"

namespace seafront {

/// The registry of the tables whose columns are named after their rows' fields. The first use of a table's list or of
/// its dictionary parses it once for both.
class AutoCsvReaderManager : public Singleton<AutoCsvReaderManager> {
 public:
  const std::vector<DailycheckConfigCSVAutoModel>& DailycheckConfigCSVAutoModelList();
  const KeyedRows<int, DailycheckConfigCSVAutoModel>& DailycheckConfigCSVAutoModelDic();
  const std::vector<EggfrenzyConfigCSVAutoModel>& EggfrenzyConfigCSVAutoModelList();
  const KeyedRows<int, EggfrenzyConfigCSVAutoModel>& EggfrenzyConfigCSVAutoModelDic();
  const std::vector<ItemConfigCSVAutoModel>& ItemConfigCSVAutoModelList();
  const KeyedRows<int, ItemConfigCSVAutoModel>& ItemConfigCSVAutoModelDic();
  const std::vector<ResetConfigCSVAutoModel>& ResetConfigCSVAutoModelList();
  const KeyedRows<int, ResetConfigCSVAutoModel>& ResetConfigCSVAutoModelDic();
  const std::vector<RouletteConfigCSVAutoModel>& RouletteConfigCSVAutoModelList();
  const KeyedRows<int, RouletteConfigCSVAutoModel>& RouletteConfigCSVAutoModelDic();
  const std::vector<VippublicizeConfigCSVAutoModel>& VippublicizeConfigCSVAutoModelList();
  const KeyedRows<int, VippublicizeConfigCSVAutoModel>& VippublicizeConfigCSVAutoModelDic();
};

}  // namespace seafront
