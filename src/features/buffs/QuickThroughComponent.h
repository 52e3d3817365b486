/*
 * Feeds the shared badge from FastThroughManager and refreshes it on the effect message. Asking
 * for seconds left as well hides the badge at 0, although the manager switches the buff off one
 * tick later.
 */
#pragma once

#include "core/base/InstanceManager.h"
#include "features/buffs/BuffBadge.h"
#include "features/buffs/FastThroughManager.h"

namespace seafront {

/// The badge of the fast-through buff.
class QuickThroughComponent final : public BuffBadge {
  std::vector<MessageName> AddMessage() override { return {MessageName::FastThroughEffectChangeAction}; }
  bool IsRunning() const override {
    return InstanceManager::FastThroughManager().OpenBufferTimer() && SecondsLeft() > 0;
  }
  std::int64_t SecondsLeft() const override { return InstanceManager::FastThroughManager().FunctionDuration(); }
};

}  // namespace seafront
