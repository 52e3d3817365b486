/*
 * Waits a moment after Start, then resizes the clip region of the scroll view's panel by moving
 * its bottom edge.
 */
#include "ui/adaptation/UIScrollAdapter.h"

#include "platform/controls/ScrollView.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kScrollAdaptDelay = 0.1F;

}  // namespace

void UIScrollAdapter::Bind(Fields& fields) { fields.Required("adapterWidget", adapterWidget); }

void UIScrollAdapter::Start() {
  Delay(kScrollAdaptDelay, [this] { Adapt(); });
}

void UIScrollAdapter::Adapt() const {
  Panel& panel = Object().Get<ScrollView>().GetPanel();
  // The panel must have a clip region by now. With a top of 200 and a widget 500 high, the bottom
  // goes to -300.
  Rect region = panel.ClipRegion().value();
  region.min.y = region.max.y - adapterWidget->Height();
  panel.SetClipRegion(region);
}

}  // namespace seafront
