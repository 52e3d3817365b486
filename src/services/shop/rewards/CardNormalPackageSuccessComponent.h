#pragma once

#include "core/base/ComponentBase.h"
#include "services/shop/packs/CardPackBoxes.h"

namespace seafront {

/// Shows the boxes of the normal card pack as its offer does.
class CardNormalPackageSuccessComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override { boxes.Bind(fields); }
  void OnComponentInit() override { boxes.ShowNormalPack(); }

  CardPackBoxes boxes;
};

}  // namespace seafront
