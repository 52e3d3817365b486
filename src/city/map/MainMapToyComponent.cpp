/*
 * Shows the figures whose toy has been obtained, matching toy ids from 1 to list order, at init
 * and on either message it asks for.
 */
#include "city/map/MainMapToyComponent.h"

#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"

namespace seafront {

std::vector<MessageName> MainMapToyComponent::AddMessage() {
  return {MessageName::UnlockNewBuildingAction, MessageName::CheckMapToyShow};
}

void MainMapToyComponent::Refresh() {
  const ToyManager& toys = InstanceManager::ToyManager();
  for (int id = 1; const Ref<Node>& figure : toyGos) figure->SetActive(toys.HasItBeenObtained(id++));
}

}  // namespace seafront
