#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// Pops up the icon of a box that the player has won, and flies it into the box object's child "Container".
/// The icon carries a scale, an alpha and a position tween.
class CommonAnimaComponent final : public ComponentBase {
  void Bind(Fields& fields) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::ShowRewardBoxAnima}; }
  void HandleMessage(const MessageBody& body) override;
  void FlyIntoBox();

  Ref<Node> boxAnimaGo;
  Ref<Sprite> boxAnimaIcon;
};

}  // namespace seafront
