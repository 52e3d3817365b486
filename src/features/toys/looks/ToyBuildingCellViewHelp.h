#pragma once

#include <string>

#include "features/toys/BaseToySaveModel.h"
#include "platform/base/Color.h"

namespace seafront {

class Label;

/// The pictures, colours and texts by which the toy windows show a toy.
class ToyBuildingCellViewHelp {
 public:
  /// How minutes and hours are written.
  enum class TimeUnits { Long, Short };

  /// The card's background; empty for an unknown rarity.
  static std::string GetBgUISpriteByRatity(int rarity);
  /// The plinth.
  static std::string GetBottomIconResourceName(int rarity);
  static std::string GetSpriteNameByBuffType(int buffType);
  /// The colour of the rarity's name in the detail and capsule windows.
  static Color RarityColor(int rarity);

  /// A value of the toy's buff with its unit: a time for three toys, and a percentage for the rest.
  static std::string BuffText(int toyId, double value, TimeUnits units);
  /// Says what the toy does at its present level, or at its first while it is not owned.
  static void ShowBuffSentence(Label& label, const BaseToySaveModel& toy);
  static void ShowNameAndLevel(Label& label, const BaseToySaveModel& toy);
};

}  // namespace seafront
