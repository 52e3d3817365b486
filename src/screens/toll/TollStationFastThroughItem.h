#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class Label;

/// The row that offers the fast-through buff, and counts it down while it runs.
class TollStationFastThroughItem final : public ComponentBase {
 public:
  void UpdateItem();

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::FastThroughEffectChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { UpdateBtnState(); }

  void UpdateBtnState();
  void UpdateTime();
  void StartBuff();

  Ref<Node> videoBtn;
  Ref<Label> timeUILabel;
  Ref<Label> infoLabel;
};

}  // namespace seafront
