#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The three capsule machines. The free one draws once a day; the other two only show their prices.
class ToyPageLotterView final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::GoldBrickChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { UpdateBtnState(); }
  void UpdateBtnState();
  void UpdateState();
  void OnClickFreeBtn();
  void DrawFreeCapsules();

  std::vector<Ref<Label>> freeAmounts;
  std::vector<Ref<Label>> specialAmounts;
  std::vector<Ref<Label>> legendAmounts;
  Ref<Label> specialPrice;
  Ref<Label> legendPrice;
  Ref<Sprite> specialButton;
  Ref<Sprite> legendButton;
  Ref<Node> freeEnableClickGo;
  Ref<Node> freeDisableClickGo;
  Ref<Node> freeBtnGo;
};

}  // namespace seafront
