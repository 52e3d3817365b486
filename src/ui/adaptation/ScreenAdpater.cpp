#include "ui/adaptation/ScreenAdpater.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Widget.h"

namespace seafront {

void ScreenAdpater::Bind(Fields& fields) {
  fields.Optional("originWidth", originWidth);
  fields.Optional("originHeight", originHeight);
}

void ScreenAdpater::Awake() {
  auto* widget = Object().TryGet<Widget>();
  if (widget == nullptr) return;
  const float originRatio = originHeight / originWidth;
  const float ratio = Screen::Pixels().y / Screen::Pixels().x;
  // Both sides are set, lest a picture that keeps its shape follow with the other.
  const Vec2 size = widget->Size();
  widget->SetSize(originRatio < ratio ? Vec2(size.x, std::trunc(ratio / originRatio * size.y))
                                      : Vec2(std::trunc(originRatio / ratio * size.x), size.y));
}

}  // namespace seafront
