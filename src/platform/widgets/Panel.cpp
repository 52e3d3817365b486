/*
 * Reads a panel's drawing order and clipping rectangle from its template, and gives that rectangle
 * moved by the current offset.
 */
#include "platform/widgets/Panel.h"

#include "platform/templates/Fields.h"

namespace seafront {

std::optional<Rect> Panel::Clip() const {
  if (!clipRegion) return std::nullopt;
  return Rect{clipRegion->min + clipOffset, clipRegion->max + clipOffset};
}

void Panel::Bind(Fields& fields) {
  fields.Optional("depth", depth);
  fields.Optional("sortingOrder", sortingOrder);
  fields.Optional("layer", layer);
  fields.Optional("sortByY", sortByY);
  Vec2 centre{};
  fields.Optional("clipCentre", centre);
  // A centre without a size clips nothing.
  if (Vec2 size{}; fields.Optional("clip", size)) clipRegion = Rect::Around(centre, size);
}

}  // namespace seafront
