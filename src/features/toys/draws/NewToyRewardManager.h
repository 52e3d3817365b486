#pragma once

#include "config/progression/ChestConfigModel.h"
#include "features/toys/BaseToySaveModel.h"

namespace seafront::inline Toy {

/// Draws the contents of a card box. It keeps nothing between draws.
class NewToyRewardManager {
 public:
  void Init() {}

  /// Counts the box's copies into the `WaitUseNums` of the collection's records, for the caller to commit. No toy gets
  /// more than it still needs, so the draw is empty once all are complete.
  ToyDraw ChoicToyData(const ChestConfigModel& chest);
  /// Whether such a box would bring anything.
  bool CanDraw(const ChestConfigModel& chest) const;
};

}  // namespace seafront::inline Toy
