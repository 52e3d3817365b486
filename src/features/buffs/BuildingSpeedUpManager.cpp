/*
 * Runs the speed-up as a cycle of timed states. A tick takes one second off LastTime, and a tick
 * that finds none left moves from the wait to the offer or from the buff back to the wait. During
 * the offer ticks do nothing, so another call has to end it. Init and Start set the wait silently;
 * the other changes are announced.
 */
#include "features/buffs/BuildingSpeedUpManager.h"

#include <utility>

#include "config/CsvReaderManager.h"
#include "core/messages/MessageManager.h"

namespace seafront {

void BuildingSpeedUpManager::Init() {
  // A repeated call returns here, so it cannot throw a cycle in progress back to the full wait.
  if (std::exchange(isInit, true)) return;
  const auto& config = CsvReaderManager::Instance().BaseConfig();
  showEntranceInterval = config.building_speed_up_cd;
  functionDuration = config.building_speed_up_display_duration;
  buffDuration = config.building_speed_up_duration;
  buildingSpeedUpData = FullWait();
}

void BuildingSpeedUpManager::Start() {
  isStart = true;
  buildingSpeedUpData = FullWait();
}

void BuildingSpeedUpManager::UpdateShowState() {
  if (!isInit || !isStart || IsShowEntrance()) return;
  // From 2, two ticks lead to 0 and the third changes the state. IsBuffState is already false at
  // 0, one tick before the announcement.
  if (buildingSpeedUpData.LastTime > 0) {
    --buildingSpeedUpData.LastTime;
  } else if (buildingSpeedUpData.BuildingSpeedUpStatus == BuildingSpeedUpStatus::BufferStatus) {
    Announce(FullWait());
  } else {
    Announce({functionDuration, BuildingSpeedUpStatus::ShowEntrance});
  }
}

float BuildingSpeedUpManager::BuffMulti() const {
  return IsBuffState() ? static_cast<float>(CsvReaderManager::Instance().BaseConfig().building_speed_up_multi) : 1;
}

void BuildingSpeedUpManager::Announce(BuildingSpeedUpData data) {
  buildingSpeedUpData = data;
  MessageManager::Instance().SendMessage(MessageName::BuildingSpeedUpStateChangeAction);
}

}  // namespace seafront
