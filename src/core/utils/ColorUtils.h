#pragma once

#include "platform/widgets/Widget.h"

namespace seafront::inline GameUtils {

/// Two colours of price labels.
class ColorUtils {
 public:
  static constexpr Color spinTimesGrayColor{168 / 255.0F, 164 / 255.0F, 195 / 255.0F};
  static constexpr Color enoughColor{0, 101 / 255.0F, 165 / 255.0F};

  static Color SpinTimesGrayColor() { return spinTimesGrayColor; }
  static void SetDiamondBtnGetLabelColor(Widget& label, bool isEnough) {
    label.SetTint(isEnough ? enoughColor : Color::White());
  }
};

}  // namespace seafront::inline GameUtils
