#pragma once

#include <string_view>

#include "platform/widgets/Sprite.h"

namespace seafront {

/// Draws a button's sprite in colour or in grey, and switches its collider, if it has one.
void SetBtnState(const Ref<Sprite>& sprite, bool isNormal, bool isEnable);
/// A grey button takes no touch.
inline void SetBtnState(const Ref<Sprite>& sprite, bool isNormal) { SetBtnState(sprite, isNormal, isNormal); }

/// The colour of an HTML colour text such as "#2E2E2E"; white when it is none.
Color GetColorByStr(std::string_view text);

}  // namespace seafront
