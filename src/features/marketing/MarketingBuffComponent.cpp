/*
 * Feeds the common badge from MarketingManager: whether a campaign runs, how long it lasts and
 * which icon stands for its type.
 */
#include "features/marketing/MarketingBuffComponent.h"

#include <array>

#include "core/base/InstanceManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/templates/Fields.h"

namespace seafront::inline Marketing {

void MarketingBuffComponent::Bind(Fields& fields) {
  BuffBadge::Bind(fields);
  fields.Required("_TypeUISprite", typeUISprite);
}

bool MarketingBuffComponent::IsRunning() const { return InstanceManager::MarketingManager().IsBuffState(); }

std::int64_t MarketingBuffComponent::SecondsLeft() const { return InstanceManager::MarketingManager().LastTime(); }

void MarketingBuffComponent::RefrashUI() {
  constexpr std::array kIcons{"icon_newspaper_on", "icon_radiostation_on", "icon_tv_on", "icon_phone_on"};
  if (IsRunning()) {
    // Campaign types count from 1 and icons from 0: type 2 takes kIcons[1], the radio station.
    // Type 0 would wrap round to a huge index, so the size check below covers it too.
    const size_t index = static_cast<size_t>(InstanceManager::MarketingManager().LastCampaign().value().Type) - 1;
    typeUISprite->SetSpriteName(index < kIcons.size() ? kIcons[index] : "");
  }
  // The base still has to refresh when no campaign runs; only the icon is skipped then.
  BuffBadge::RefrashUI();
}

}  // namespace seafront::inline Marketing
