/*
 * Works out a collider's area and scroll target, and reads both from a template.
 */
#include "platform/input/Collider.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Widget.h"

namespace seafront {

Rect Collider::Area() const {
  if (area) return *area;
  const Widget* widget = Object().TryGet<Widget>();
  return widget != nullptr ? widget->Bounds() : Rect{};
}

Scrollable* Collider::Scrolls() const {
  // Without a path of its own, it takes a `Scrollable` found through its parents.
  Scrollable* target = scrolls ? scrolls.Get() : Object().InParents<Scrollable>();
  return target != nullptr && target->IsLive() ? target : nullptr;
}

void Collider::Bind(Fields& fields) {
  fields.Optional("scrolls", scrolls);
  std::string touch = "true";
  fields.Optional("touch", touch);
  // Text that does not parse as true or false is read again below as a size, which then replaces
  // the widget's bounds.
  if (bool on = true; ParseField(touch, on)) {
    if (Object().TryGet<Widget>() == nullptr) fields.Fail("\"touch\" needs a size on an object with no widget");
    if (!on) SetEnabled(false);
    return;
  }
  Vec2 size{};
  Vec2 centre{};
  fields.Required("touch", size);
  fields.Optional("touchCentre", centre);
  area = Rect::Around(centre, size);
}

}  // namespace seafront
