/*
 * Feeds the shared badge from BuildingSpeedUpManager. LastTime belongs to whichever state the
 * cycle is in, so it is the buff's time only while IsRunning holds, which the countdown checks
 * first.
 */
#pragma once

#include "core/base/InstanceManager.h"
#include "features/buffs/BuffBadge.h"
#include "features/buffs/BuildingSpeedUpManager.h"

namespace seafront {

/// The badge of the speed-up.
class SpeedUpBuffComponent final : public BuffBadge {
  std::vector<MessageName> AddMessage() override { return {MessageName::BuildingSpeedUpStateChangeAction}; }
  bool IsRunning() const override { return InstanceManager::BuildingSpeedUpManager().IsBuffState(); }
  std::int64_t SecondsLeft() const override { return InstanceManager::BuildingSpeedUpManager().Data().LastTime; }
};

}  // namespace seafront
