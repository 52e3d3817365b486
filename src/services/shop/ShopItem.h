#pragma once

#include "config/shop/ShopConfigModel.h"
#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// A load of gold bricks in the shop. A tap hands it over.
class ShopItem final : public ComponentBase {
 public:
  void InitItem(const ShopConfigModel& goods);

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void ShowTag(std::string_view key, std::string_view sprite);

  Ref<Label> goldNumLabel;
  Ref<Sprite> goodSprite;
  Ref<Sprite> tagSprite;
  Ref<Label> tagDescLabel;
  Ref<Label> priceLabel;
  ShopConfigModel configModel;
};

}  // namespace seafront
