#pragma once

#include <cstdint>

namespace seafront {

enum class BuildingSpeedUpStatus { Cooldown = 0, ShowEntrance = 1, BufferStatus = 2 };

struct BuildingSpeedUpData {
  std::int64_t LastTime = 0;  ///< Seconds left in this state.
  seafront::BuildingSpeedUpStatus BuildingSpeedUpStatus{};
};

/// The cycle of the speed-up: a wait, an offer that stays until it is answered, then faster service for a while.
/// Nothing of it is saved.
class BuildingSpeedUpManager {
 public:
  void Init();
  void Start();
  /// The one-second tick.
  void UpdateShowState();
  /// Takes the offer.
  void FireBuff() { Announce({buffDuration, BuildingSpeedUpStatus::BufferStatus}); }
  /// Declines the offer.
  void GiveUpChance() { Announce(FullWait()); }
  void CityReset() { Announce(FullWait()); }

  const BuildingSpeedUpData& Data() const { return buildingSpeedUpData; }
  bool IsShowEntrance() const { return Data().BuildingSpeedUpStatus == BuildingSpeedUpStatus::ShowEntrance; }
  bool IsBuffState() const {
    return Data().BuildingSpeedUpStatus == BuildingSpeedUpStatus::BufferStatus && Data().LastTime > 0;
  }
  /// What service times are divided by.
  float BuffMulti() const;

 private:
  BuildingSpeedUpData FullWait() const { return {showEntranceInterval, BuildingSpeedUpStatus::Cooldown}; }
  void Announce(BuildingSpeedUpData data);

  bool isInit = false;
  bool isStart = false;
  int showEntranceInterval = 0;
  int functionDuration = 0;
  int buffDuration = 0;
  BuildingSpeedUpData buildingSpeedUpData;
};

}  // namespace seafront
