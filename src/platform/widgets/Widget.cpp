#include "platform/widgets/Widget.h"

#include "platform/templates/Fields.h"

namespace seafront {

void Widget::Bind(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("width", size.x);
  fields.Optional("height", size.y);
  fields.Optional("pivot", pivot);
  fields.Optional("color", tint);
  fields.Optional("depth", depth);
  fields.Optional("layer", layer);
}

}  // namespace seafront
