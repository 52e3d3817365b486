/*
 * Redraws a building's look and pieces from its current stage config when enabled, on a reset, and
 * on messages that name its own type.
 */
#include "city/map/decorations/BuildingPotHelper.h"

#include "city/buildings/BuildingManager.h"
#include "config/city/BuildingConfigModel.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"

namespace seafront {

void BuildingPotHelper::Bind(Fields& fields) {
  fields.Required("buildingType", buildingType);
  fields.Required("LevelOneGo", looks[0]);
  fields.Optional("LevelTwoGo", looks[1]);
  fields.Optional("LevelThreeGo", looks[2]);
  fields.Optional("PotGoList", potGoList);
}

std::vector<MessageName> BuildingPotHelper::AddMessage() {
  using enum MessageName;
  return {BuildingChangePotAction, UnlockNewBuildingAction, SetBuildingMaxLevel, ResetAction};
}

void BuildingPotHelper::HandleMessage(const MessageBody& body) {
  // ResetAction is tested first, so its body is not read for a building type.
  if (body.name == MessageName::ResetAction || body.Get<BuildingType>(0) == buildingType) Redraw();
}

void BuildingPotHelper::Redraw() {
  const BuildingChangeConfigModel* stage = InstanceManager::BuildingManager().GetBuildingChangeConfig(buildingType, 1);
  if (stage == nullptr) return;
  // With neither upper look bound, the first one stays on at any level.
  const int shownLook = looks[1] || looks[2] ? stage->AttributionLevel : 1;
  for (int level = 1; const Ref<Node>& look : looks) {
    if (look) look->SetActive(level == shownLook);
    // Counted even for a missing look, so the third keeps number 3.
    ++level;
  }
  // Pieces add up: PotIndex 2 shows indices 0, 1 and 2.
  for (int index = 0; const Ref<Node>& piece : potGoList) piece->SetActive(stage->PotIndex >= index++);
}

}  // namespace seafront
