/*
 * Treats two lists as pairs by index and shows exactly one piece of each pair, depending on the
 * building's PotIndex.
 */
#include "city/map/decorations/ThemeParkPotHelper.h"

#include "city/buildings/BuildingManager.h"
#include "config/city/BuildingConfigModel.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"

namespace seafront {

void ThemeParkPotHelper::Bind(Fields& fields) {
  fields.Required("buildingType", buildingType);
  fields.Required("_PrimaryGoList", primaryGoList);
  fields.Required("_AdvancedGoList", advancedGoList);
}

void ThemeParkPotHelper::HandleMessage(const MessageBody& body) {
  if (body.Get<BuildingType>(0) == buildingType) Refresh();
}

void ThemeParkPotHelper::Refresh() {
  const BuildingChangeConfigModel* stage = InstanceManager::BuildingManager().GetBuildingChangeConfig(buildingType, 1);
  // Without a stage, the pieces keep their present state.
  if (stage == nullptr) return;
  // Entries beyond the shorter list are left untouched.
  for (size_t slot = 0; slot < std::min(primaryGoList.size(), advancedGoList.size()); ++slot) {
    // PotIndex 1 upgrades slots 0 and 1. The signed comparison keeps a negative PotIndex from
    // turning into a huge number, so it would upgrade none.
    const bool isUpgraded = static_cast<int>(slot) <= stage->PotIndex;
    primaryGoList[slot]->SetActive(!isUpgraded);
    advancedGoList[slot]->SetActive(isUpgraded);
  }
}

}  // namespace seafront
