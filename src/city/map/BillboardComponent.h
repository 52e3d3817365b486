#pragma once

#include <vector>

#include "core/base/ComponentBase.h"

namespace seafront {

/// The billboard by the road: it shows the newest block's poster, and a tap opens the marketing panel.
class BillboardComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { Refresh(); }

  void Refresh();

  Ref<Node> clickGo;
  std::vector<Ref<Node>> billboards;
};

}  // namespace seafront
