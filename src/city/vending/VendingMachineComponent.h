#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

/// One vending machine on the map. A bubble shows when it is full, and a tap collects.
class VendingMachineComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  void OnComponentFixedUpdate() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::GuideShowVendingMachineAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { rewardGo->SetActive(true); }

  void ClickVm();

  int vmId = 0;
  Ref<Node> rewardGo;
  Ref<Node> colliderGo;
};

}  // namespace seafront
