/*
 * Lines children up edge to edge along one axis, measuring each in the table's space and moving it
 * by the difference to its due place.
 */
#include "platform/controls/Table.h"

#include "platform/controls/ContentBounds.h"
#include "platform/templates/Fields.h"

namespace seafront {

void Table::Reposition() {
  const bool down = direction == Direction::Vertical;
  const Vec2 forwards = down ? Vec2(0, -1) : Vec2(1, 0);
  const auto children = ChildList();
  float next = 0;
  for (Node* child : children) {
    const auto own = ContentBounds(*child);
    // A child without bounds stays put and takes no gap.
    if (!own) continue;
    const Rect bounds = child->LocalTransform().Bounds(*own);
    // A child whose top is at 10 and is due at 50 moves down by 60, to -50.
    child->SetPosition(child->Position() + forwards * (next - (down ? -bounds.max.y : bounds.min.x)));
    next += (down ? bounds.Size().y : bounds.Size().x) + gap;
  }
  // `next` holds one gap too many: sizes 40 and 60 with a gap of 10 give 120, so the stack is 110
  // long and moves back by 55.
  if (!centred || next == 0) return;
  for (Node* child : children) child->SetPosition(child->Position() - forwards * ((next - gap) / 2));
}

void Table::Bind(Fields& fields) {
  Layout::Bind(fields);
  fields.Optional("direction", direction);
  fields.Optional("gap", gap);
  fields.Optional("centred", centred);
}

}  // namespace seafront
