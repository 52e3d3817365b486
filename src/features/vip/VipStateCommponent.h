#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"

namespace seafront::inline VIPPublicize {

/// The badge on the main screen's VIP button: the campaign's time left, or an invitation while none runs.
class VipStateCommponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void OnComponentUpdate() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::VIPPublicizeStateChangeAction}; }
  void HandleMessage(const MessageBody& body) override;

  void Refresh();

  Ref<Label> cooldownUILabel;
  Ref<Node> defaultShowGo;
  Ref<Node> redGo;
  bool isEffect = false;
  double lastFreshTimeForSecond = 0;
};

}  // namespace seafront::inline VIPPublicize
