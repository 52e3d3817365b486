#pragma once

#include <vector>

#include "config/shop/ShopConfigModel.h"
#include "core/base/ComponentBase.h"
#include "core/numbers/BigNumber.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// A cash box in the shop. A tap uses one that is owned, or else buys one.
class CashBoxItem final : public ComponentBase {
 public:
  /// Fixes the payout by the city's present income.
  void InitItem(const CashBoxConfigModel& box);

 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { UpdateBtnState(); }
  void UpdateBtnState();
  void OnClick();

  Ref<Label> goldNumLabel;
  Ref<Sprite> goodSprite;
  Ref<Label> timeLabel;
  Ref<Label> priceLabel;
  Ref<Sprite> buyBtn;
  Ref<Node> useBtn;
  Ref<Label> boxNumLabel;
  CashBoxConfigModel configModel;
  BigNumber cash;
};

}  // namespace seafront
