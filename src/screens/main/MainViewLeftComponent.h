#pragma once

#include "core/base/ComponentBase.h"
#include "platform/controls/Grid.h"

namespace seafront {

/// The main screen's left column: the shop, the offline manager and the daily gift.
class MainViewLeftComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void RefreshShopDot();

  Ref<Node> shopBtn;
  Ref<Node> offlineManagerBtn;
  Ref<Node> subscriptionBtn;
  Ref<Node> shopRedDot;
  Ref<Grid> grid;
};

}  // namespace seafront
