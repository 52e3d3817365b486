#pragma once

#include <array>
#include <vector>

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"

namespace seafront {

/// Shows the look and the decorations of a building's present stage.
class BuildingPotHelper final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnEnable() override { Redraw(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void Redraw();

  BuildingType buildingType{};
  std::array<Ref<Node>, 3> looks;
  std::vector<Ref<Node>> potGoList;
};

}  // namespace seafront
