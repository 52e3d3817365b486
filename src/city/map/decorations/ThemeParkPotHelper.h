#pragma once

#include <vector>

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"

namespace seafront {

/// Swaps plain pieces for grander ones, one more with each of a building's decoration stages.
class ThemeParkPotHelper final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnEnable() override { Refresh(); }
  std::vector<MessageName> AddMessage() override { return {MessageName::BuildingChangePotAction}; }
  void HandleMessage(const MessageBody& body) override;

  void Refresh();

  BuildingType buildingType{};
  std::vector<Ref<Node>> primaryGoList;
  std::vector<Ref<Node>> advancedGoList;
};

}  // namespace seafront
