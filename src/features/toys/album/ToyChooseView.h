#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The album's two tabs, the collection and the capsule machines, each with a badge for what waits there.
class ToyChooseView final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::OpenToyChoicePageAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { OnClickRight(); }
  void OnClickLeft() { ShowPage(true); }
  void OnClickRight() { ShowPage(false); }
  void ShowPage(bool left);
  void UpdateFreeState();

  Ref<Node> leftChooseGo;
  Ref<Node> rightChooseGo;
  Ref<Node> leftChooseContent;
  Ref<Node> rightChooseContent;
  Ref<Node> freeGo;
  Ref<Node> newGo;
  Ref<Sprite> leftChooseSprite;
  Ref<Sprite> rightChooseSprite;
};

}  // namespace seafront
