#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class IntNumberAnim;
class NumberAnim;

/// The cash and gold-brick counters of a top bar. They follow the wallet, and lead to the shop and the income window.
class CommonCurrency final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  Ref<IntNumberAnim> intNumberAnim;
  Ref<Node> goldBrickGo;
  Ref<NumberAnim> numberAnim;
  Ref<Node> cashGo;
  Ref<Node> cashAddGo;
};

}  // namespace seafront
