#pragma once

#include <cstdint>

#include "config/city/CityConfigModel.h"
#include "config/table/KeyedRows.h"
#include "core/base/BuildingType.h"

namespace seafront {

/// The player's progress through the blocks of the map, which the rules call cities.
class CityManager {
 public:
  CityManager();

  const KeyedRows<int, seafront::CityConfigModel>& CityConfigDic() const;
  /// The row of the newest block.
  const seafront::CityConfigModel& CityConfigModel() const;
  /// Null after the last block.
  const seafront::CityConfigModel* NextCityConfigModel() const;
  int GetCityCanBuildNum(int cityId) const;
  /// The last building that the player's blocks have room for.
  BuildingType GetCanUnlockBuildingMaxType() const;

  /// Seconds since the player last left the game.
  std::int64_t GetOfflineStamp() const;
  bool IsCanShowOfflineView() const;

  void UnlockNewBlock();
  /// Adds the newest block to the saved list of blocks.
  void SaveUnlockedTown();

  bool IsTimeCheat = false;
};

}  // namespace seafront
