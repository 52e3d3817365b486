#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The shop's offer of gold bricks, a cash box and a few toys.
class OnePackageComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;

  Ref<Label> packageName;
  Ref<Label> getGoldLabe;
  Ref<Label> getCashLabel;
  Ref<Sprite> cashBoxSprite;
  Ref<Label> priceLabel;
  std::vector<Ref<Label>> toyNumLabels;
  std::vector<Ref<Sprite>> toySprites;
  Ref<Node> btnPriceGo;
};

}  // namespace seafront
