/*
 * Scales the object to fill a screen of another shape than the standard one. Awake stretches a
 * single axis and, for a vertical stretch, gives the content of revertWidget the inverse scale.
 * Revert does the like for one object on request, from the same two sizes.
 */
#include "ui/adaptation/UIBackgroundAdjustor.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "ui/adaptation/Tag.h"

namespace seafront {
namespace {

bool ShowsPicture(const Node& object) {
  return object.TryGet<Sprite>() != nullptr || object.TryGet<Texture>() != nullptr;
}

}  // namespace

void UIBackgroundAdjustor::Revert(Node& object) const {
  // This is the screen's aspect over the standard one: a 1600 by 900 standard on a 1200 by 900
  // screen gives 0.75.
  const float factor = (standardHeight / standardWidth) / (Screen::Pixels().y / Screen::Pixels().x);
  if (factor >= 1) return;
  if (ShowsPicture(object)) {
    auto& picture = object.Get<Widget>();
    // The height is cut to whole units, so 101 becomes 75 at a factor of 0.75.
    picture.SetSize({picture.Width(), std::trunc(factor * picture.Height())});
  } else if (object.TryGet<Label>() != nullptr) {
    object.SetScale({1, factor});
  }
}

void UIBackgroundAdjustor::Bind(Fields& fields) {
  fields.Optional("standardWidth", standardWidth);
  fields.Optional("standardHeight", standardHeight);
  fields.Optional("revertWidget", revertWidget);
}

void UIBackgroundAdjustor::Awake() {
  const float aspect = Screen::Pixels().x / Screen::Pixels().y;
  const float standardAspect = standardWidth / standardHeight;
  if (aspect > standardAspect) return Object().SetScale({aspect / standardAspect, 1});

  // On that same screen the object grows to 4/3 in height and the content shrinks to 3/4, which
  // cancels out.
  Object().SetScale({1, standardAspect / aspect});
  if (!revertWidget) return;
  revertWidget->ForEach(Inactive::Include, [&](Node& object) {
    if (object.Tag() == Tag::NoScale) return;
    if (ShowsPicture(object) || object.TryGet<Label>() != nullptr) object.SetScale({1, aspect / standardAspect});
  });
}

}  // namespace seafront
