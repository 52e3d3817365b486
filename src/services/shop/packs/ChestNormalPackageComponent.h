#pragma once

#include "core/base/ComponentBase.h"
#include "services/shop/packs/CardPackBoxes.h"

namespace seafront {

/// The shop's offer of common, rare and epic card boxes.
class ChestNormalPackageComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;

  Ref<Label> priceLabel;
  Ref<Node> btnPriceGo;
  CardPackBoxes boxes;
  Ref<Label> valueLabel;
};

}  // namespace seafront
