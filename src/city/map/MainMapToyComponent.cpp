#include "city/map/MainMapToyComponent.h"


//INC

namespace seafront {

std::vector<MessageName> MainMapToyComponent::AddMessage() {
  return {MessageName::UnlockNewBuildingAction, MessageName::CheckMapToyShow};
}

void MainMapToyComponent::Refresh() {
  const ToyManager& toys = InstanceManager::ToyManager();
  for (int id = 1; const Ref<Node>& figure : toyGos) figure->SetActive(toys.HasItBeenObtained(id++));
}

}  // namespace seafront
