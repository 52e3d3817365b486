#pragma once

#include "config/progression/ChestConfigModel.h"
#include "features/toys/ToyTypes.h"

namespace seafront {

/// Opens a card box, whoever hands it out: draws it, shows the reveal window and commits the copies.
class CardBoxOpener {
 public:
  static const ChestConfigModel& Row(ChestBoxType type);
  /// Whether the box would bring anything. Ask before taking a price for it.
  static bool CanOpen(ChestBoxType type);

  /// Whether the day's free draw is left and can be spent on such a box.
  static bool IsFree(ChestBoxType type);
  /// Counts for the tasks. Returns false, having done nothing, when no toy is left to draw.
  static bool Open(ChestBoxType type);
  /// The same with no reveal, for a box that is still owed when the player quits.
  static void OpenUnseen(ChestBoxType type);
  /// Takes a box from the stock and opens it, without counting for the tasks. An empty box is not taken.
  static void OpenNextInStock(ChestBoxType type);
};

}  // namespace seafront
