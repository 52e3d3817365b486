#pragma once

#include "screens/tutorial/map/GuidePuppet.h"

namespace seafront::inline Guide {

/// The tutorial's visitor, who walks from the hotel to the restaurant and has a meal there.
class PersonGuideComponent final : public GuidePuppet {
 public:
  /// The one on the map.
  static PersonGuideComponent& Find();

  void Init();
  void StartMoveToRestaurant(Action done);
  /// Fills the bar over the restaurant. Ignored while it is filling.
  void StartProgressCooldown(float seconds, Action done) const;
  /// Steps out of the restaurant's door.
  void PersonExistRestaurant(Action done);

 private:
  void Bind(Fields& fields) override;
  void ShowFront(bool front) const;

  Ref<Sprite> uiSprite;
};

}  // namespace seafront::inline Guide
