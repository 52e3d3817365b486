/*
 * Works out a rectangle from the nearest widget above or the screen, then positions the object in
 * it and optionally resizes its widget. Bind reads the settings, OnBuilt records the template's
 * position as an offset, and Apply can then be repeated as the surroundings change.
 */
#include "platform/widgets/Anchor.h"

#include "platform/base/Screen.h"
#include "platform/scene/Camera.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Widget.h"

namespace seafront {

void Anchor::Bind(Fields& fields) {
  fields.Optional("anchor", side);
  fields.Optional("stretch", stretch);
  if (stretch != Stretch::None && Object().TryGet<Widget>() == nullptr) fields.Fail("only a widget can stretch");
  if (std::vector<float> sides; fields.Optional("margin", sides)) {
    // The braces copy the number first, as assign must not be given a reference into the vector
    // that it overwrites.
    if (sides.size() == 1) sides.assign(4, float{sides.front()});
    if (sides.size() != 4) fields.Fail("a margin is one number or four");
    margin = {sides[0], sides[1], sides[2], sides[3]};
  }
}

void Anchor::OnBuilt() {
  // Must be read before Apply overwrites the position. Since Apply starts from this offset,
  // repeated calls do not add up.
  offset = Object().Position();
  Apply();
}

void Anchor::Apply() {
  Rect frame = Frame();
  frame.min += Vec2(margin.left, margin.bottom);
  frame.max -= Vec2(margin.right, margin.top);

  Vec2 place{};
  if (side) {
    // Relies on the order of Side: Right is 5, so row 1 and column 2, which lands at the full
    // width and half the height.
    const auto [row, column] = std::div(static_cast<int>(*side), 3);
    place = frame.min + frame.Size() * Vec2(column, row) / 2.0F;
  }
  if (stretch != Stretch::None) {
    auto& widget = Object().Get<Widget>();
    // On a stretched axis the pivot's point in the frame replaces the anchor's, so that the widget
    // covers the frame whatever its pivot.
    const Vec2 spanning = frame.min + frame.Size() * widget.Pivot();
    if (stretch != Stretch::Y) {
      widget.SetWidth(frame.Size().x);
      place.x = spanning.x;
    }
    if (stretch != Stretch::X) {
      widget.SetHeight(frame.Size().y);
      place.y = spanning.y;
    }
  }
  Object().SetPosition(place + offset);
}

// Scales on the way are left out: they belong to animations that end at 1.
Rect Anchor::Frame() const {
  Rect frame = Rect::Around({}, Screen::Size());
  Vec2 shift{};
  for (const Node* above = Object().Parent(); above != nullptr; above = above->Parent()) {
    if (const auto* widget = above->TryGet<Widget>()) {
      frame = widget->Bounds();
      break;
    }
    if (above->TryGet<ScreenRoot>() != nullptr) break;
    // Only the plain nodes passed on the way are summed: with two at x 10 and 5, a frame from -100
    // to 100 becomes -115 to 85.
    shift += above->Position();
  }
  return {frame.min - shift, frame.max - shift};
}

}  // namespace seafront
