#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "core/wallet/PendingRewards.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The shop's three gift cards. One that is taken stays in its place, greyed and covered.
class LimitPackageComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::BuyLimitPackageSucessAction}; }
  void HandleMessage(const MessageBody& body) override;

  void FillCard(int index);
  void TakeCard(int index);
  void SwitchCardOff(int index);
  void CoverCard(int index);
  Node& ButtonOf(int index) const;

  std::vector<Ref<Node>> itemtraList;
  std::vector<Ref<Sprite>> boxSpriteList;
  std::vector<Ref<Label>> boxNumList;
  std::vector<Ref<Label>> priceList;
  std::vector<Ref<Label>> cashBoxNumList;  // These show the gold bricks.
  std::vector<Ref<Label>> valueTxtList;
  Ref<Sprite> cashMoneySprite;
  Ref<Label> cashMoneyTxt;
  int curIndex = -1;         // The card that was taken last,
  PendingReward goldBricks;  // and what it still owes.
};

}  // namespace seafront
