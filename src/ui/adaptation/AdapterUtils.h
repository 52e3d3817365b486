#pragma once

#include "platform/controls/ScrollView.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Fits lists that were laid out for 1080 x 1920 to taller screens.
class AdapterUtils {
 public:
  /// Whether the screen is wider than the design.
  static bool IsAdaptToWidth();
  /// 1 on a 9:16 screen, less on taller ones, more on wider ones.
  static float GetRevertScaleValue();
  /// The extra height of a taller screen in layout units; negative on a wider one.
  static float GetAddHight();

  /// Adds the extra height to the list and its drag area. With `resetOffset` they grow downwards, else both ways.
  static void AdaptScrollView(ScrollView& view, Widget& dragArea, bool resetOffset);
  /// Grows the list, its drag area and its background both ways.
  static void AdaptScrollView(ScrollView& view, Widget& background, Widget& dragArea);
};

}  // namespace seafront
