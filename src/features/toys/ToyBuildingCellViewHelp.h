#pragma once

#include <string>

#include "features/toys/BaseToySaveModel.h"
#include "platform/base/Color.h"

namespace seafront {

class Label;

/// The pictures, colours and texts by which the toy windows show a toy.
class ToyBuildingCellViewHelp {
 public:
  /// How a buff's value is written, for the toys whose value is no percentage. Each has a "{0}" for the number.
  struct BuffFormats {
    const char* vipHours = "{0}%";
    const char* vipMinutes = "{0}%";
    const char* offlineMinutes = "{0}%";
  };

  /// The card's background; empty for an unknown rarity.
  static std::string GetBgUISpriteByRatity(int rarity);
  /// The plinth.
  static std::string GetBottomIconResourceName(int rarity);
  static std::string GetSpriteNameByBuffType(int buffType);
  /// The colour of the rarity's name in the detail and capsule windows.
  static Color RarityColor(int rarity);

  static std::string BuffText(int toyId, double value, const BuffFormats& formats);
  /// Says what the toy does at its present level.
  static void ShowBuffSentence(Label& label, const BaseToySaveModel& toy, const BuffFormats& formats);
  static void ShowNameAndLevel(Label& label, const BaseToySaveModel& toy,
                               const char* format = "{0} ([FFBC2D]Lv.{1}[-])");
};

}  // namespace seafront
