/*
 * Compares a building's PotIndex with a fixed range at init and on its messages, and toggles one
 * object to match.
 */
#include "city/map/decorations/HiddenObject.h"

#include "city/buildings/BuildingManager.h"
#include "config/city/BuildingConfigModel.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"

namespace seafront {

void HiddenObject::Bind(Fields& fields) {
  fields.Required("_BuildingType", buildingType);
  // Without a named object, the component switches its own.
  if (!fields.Optional("_RoleObject", roleObject)) roleObject = Object();
  fields.Required("_AttributionLevel", attributionLevel);
  fields.Optional("_StartLevel", startLevel);
}

std::vector<MessageName> HiddenObject::AddMessage() {
  return {MessageName::ResetAction, MessageName::BuildingChangePotAction, MessageName::UnlockNewBuildingAction};
}

void HiddenObject::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::ResetAction || body.Get<BuildingType>(0) == buildingType) Refresh();
}

void HiddenObject::Refresh() {
  const BuildingChangeConfigModel* stage = InstanceManager::BuildingManager().GetBuildingChangeConfig(buildingType, 1);
  // The upper end is exclusive: start 1 and attribution level 3 show it at stages 1 and 2. Without
  // a stage it is hidden, whereas BuildingPotHelper leaves its objects as they are.
  roleObject->SetActive(stage != nullptr && startLevel <= stage->PotIndex && stage->PotIndex < attributionLevel);
}

}  // namespace seafront
