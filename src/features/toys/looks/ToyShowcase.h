#pragma once

#include "features/toys/looks/ToyLevelBar.h"

namespace seafront {

/// A toy on its plinth with its name, rarity, level bar and buff: what the album, the detail window and the capsule
/// window have in common.
struct ToyShowcase {
  void Bind(Fields& fields);
  /// The toy, its plinth and the name of its rarity.
  void ShowFigure(const ToyConfigModel& row, Color rarityColor) const;

  Ref<Label> nameLabel;
  Ref<Label> rarityLabel;
  Ref<Label> rewardDescLabel;
  Ref<Sprite> iconSprite;
  Ref<Sprite> bottomSprite;
  ToyLevelBar bar;
};

}  // namespace seafront
