/*
 * Sets a button's look and its touch from separate flags, so a grey button can still be touchable,
 * and parses colour text.
 */
#include "ui/prices/WidgetLooks.h"

#include "platform/input/Collider.h"

namespace seafront {

void SetBtnState(const Ref<Sprite>& sprite, bool isNormal, bool isEnable) {
  if (auto* collider = sprite->Object().TryGet<Collider>()) collider->SetEnabled(isEnable);
  isNormal ? sprite->SetNormal() : sprite->SetGray();
}

Color GetColorByStr(std::string_view text) { return Color::Parse(text).value_or(Color::White()); }

}  // namespace seafront
