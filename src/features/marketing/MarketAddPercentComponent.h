#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"

namespace seafront::inline Marketing {

/// Shows how many more cars the running campaign brings, and opens the market panel.
class MarketAddPercentComponent final : public ComponentBase {
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::MarketingStateChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { UpdatePercentageValue(); }

  void UpdatePercentageValue();
  static void OnMarketingClick();

  Ref<Label> percentageLabel;
  Ref<Node> marketingGo;
};

}  // namespace seafront::inline Marketing
