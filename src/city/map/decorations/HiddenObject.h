#pragma once

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"

namespace seafront {

/// Shows an object for a range of one building's decoration stages.
class HiddenObject final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override { Refresh(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void Refresh();

  BuildingType buildingType{};
  Ref<Node> roleObject;
  int attributionLevel = 0;  // The first stage at which it is hidden again.
  int startLevel = 0;
};

}  // namespace seafront
