/*
 * Declares a component that redraws its arrows once at the start and again on each change of cash.
 */
#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The arrows over whatever the player can upgrade now.
class BuildingUpgradeTip final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override { Refresh(); }
  std::vector<MessageName> AddMessage() override { return {MessageName::CashChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { Refresh(); }

  void Refresh();

  Ref<Node> tollsSationTipGo;
  Ref<Node> billboardTipGo;
  Ref<Node> hotelTipGo;
  // Entry n here and entry n of the background list belong to the same attraction and are switched
  // together.
  std::vector<Ref<Sprite>> buildingTipsSprite;
  std::vector<Ref<Sprite>> buildingTipsBgSprite;
};

}  // namespace seafront
