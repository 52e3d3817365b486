/*
 * Works out how much taller the screen is than the design and lengthens scroll lists by that much.
 * Both AdaptScrollView overloads leave the list alone unless ListsStretch agrees. They add to the
 * present sizes, so a second call on the same list would lengthen it again.
 */
#include "ui/adaptation/AdapterUtils.h"

#include "platform/base/Screen.h"

namespace seafront {
namespace {

// Leaves out the design's own shape, where there is nothing to add, and wider screens, where
// GetAddHight is negative.
bool ListsStretch() { return AdapterUtils::GetRevertScaleValue() != 1 && !AdapterUtils::IsAdaptToWidth(); }

/// Lengthens the clip below the content, and the drag area with it.
void GrowClip(Panel& panel, Widget& dragArea, float extra) {
  // The panel must have a clip region, as value() throws without one.
  const Rect region = panel.ClipRegion().value();
  const Vec2 size = region.Size() + Vec2(0, extra);
  panel.SetClipRegion(Rect::Around(region.Centre(), size));
  // The region grows about its centre, so moving it down by half the extra keeps its top edge in
  // place: with 480 more it gains 240 each way, then moves down 240.
  panel.SetClipOffset(panel.ClipOffset() - Vec2(0, extra / 2));
  dragArea.SetHeight(std::trunc(size.y));
}

}  // namespace

bool AdapterUtils::IsAdaptToWidth() {
  return Screen::Pixels().x / Screen::Pixels().y > Screen::kDesignSize.x / Screen::kDesignSize.y;
}

float AdapterUtils::GetRevertScaleValue() {
  return (Screen::kDesignSize.y / Screen::kDesignSize.x) / (Screen::Pixels().y / Screen::Pixels().x);
}

// On a 1080 x 2400 screen the revert scale is 0.8, so this gives (1.25 - 1) * 1920 = 480.
float AdapterUtils::GetAddHight() { return (1 / GetRevertScaleValue() - 1) * Screen::kDesignSize.y; }

void AdapterUtils::AdaptScrollView(ScrollView& view, Widget& dragArea, bool resetOffset) {
  if (!ListsStretch()) return;
  const float extra = GetAddHight();
  GrowClip(view.GetPanel(), dragArea, extra);
  if (resetOffset) {
    dragArea.Object().SetPosition(dragArea.Object().Position() - Vec2(0, extra / 2));
  } else {
    // Placing the object opposite to the clip offset cancels the shift made by GrowClip, so the
    // growth is split between top and bottom.
    view.Object().SetPosition({view.Object().Position().x, -view.GetPanel().ClipOffset().y});
  }
}

void AdapterUtils::AdaptScrollView(ScrollView& view, Widget& background, Widget& dragArea) {
  if (!ListsStretch()) return;
  AdaptScrollView(view, dragArea, false);
  background.SetHeight(std::trunc(background.Height() + GetAddHight()));
}

}  // namespace seafront
