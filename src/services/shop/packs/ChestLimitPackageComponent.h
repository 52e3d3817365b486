#pragma once

#include "core/base/ComponentBase.h"
#include "services/shop/packs/CardPackBoxes.h"

namespace seafront {

/// The shop's offer of the best card boxes and a toy, with the time for which it still stands.
class ChestLimitPackageComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void UpdateLastTime();

  Ref<Label> priceLabel;
  Ref<Node> btnPriceGo;
  CardPackBoxes boxes;
  Ref<Sprite> extraToySprite;
  Ref<Node> extraToyHelpBtn;
  Ref<Label> lastTimeLabel;
  Ref<Label> valueLabel;
  Job countdown;
};

}  // namespace seafront
