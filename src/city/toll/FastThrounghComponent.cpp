/*
 * Shows an arrow on each built toll lane while the fast-through effect is on, and none otherwise,
 * working it out again when the effect changes or a lane is added.
 */
#include "city/toll/FastThrounghComponent.h"

#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "features/buffs/FastThroughManager.h"

namespace seafront {

std::vector<MessageName> FastThrounghComponent::AddMessage() {
  return {MessageName::FastThroughEffectChangeAction, MessageName::CreateTollStationPointAction};
}

void FastThrounghComponent::Refresh() {
  const bool isOn = InstanceManager::FastThroughManager().OpenBufferTimer();
  const int marked = isOn ? InstanceManager::TollStationManager().BuiltPointNum() : 0;
  // With 3 built lanes and 5 arrows, the first 3 show. While the effect is off, marked is 0 and
  // all are hidden.
  for (int lane = 0; const Ref<Node>& arrow : arrowGo) arrow->SetActive(lane++ < marked);
}

}  // namespace seafront
