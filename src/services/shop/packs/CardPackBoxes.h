#pragma once

#include <array>

#include "config/shop/ChestPackageConfigModel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The three kinds of box in a card pack, each with its count: the best one large, and the next two small.
class CardPackBoxes {
 public:
  void Bind(Fields& fields);
  /// Each returns the pack that it shows; null, with nothing shown, when the table has none.
  const ChestPackageConfigModel* ShowNormalPack();
  const ChestPackageConfigModel* ShowLimitedPack();

 private:
  struct Place {
    Ref<Sprite> picture;
    Ref<Label> count;
  };

  const ChestPackageConfigModel* Show(const std::string& goodsId, int bestType);

  std::array<Place, 3> places;
};

}  // namespace seafront
