/*
 * Takes the colours from named styles, except that a label is tinted white when isEnough is false.
 */
#pragma once

#include "platform/templates/StyleColor.h"
#include "platform/widgets/Widget.h"

namespace seafront::inline GameUtils {

/// Two colours of price labels.
class ColorUtils {
 public:
  static Color SpinTimesGrayColor() { return StyleColor("spinGrey"); }
  static void SetDiamondBtnGetLabelColor(Widget& label, bool isEnough) {
    label.SetTint(isEnough ? StyleColor("inkOnBlue") : Color::White());
  }
};

}  // namespace seafront::inline GameUtils
