/*
 * Reduces the fill of the sprite on its object, once at the start, on screens at least twice as
 * high as wide.
 */
#include "ui/adaptation/SoftClip.h"

#include "platform/base/Screen.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

void SoftClip::Start() {
  // Rounded down, 2400 / 1080 counts as 2, while 1920 / 1080 counts as 1 and leaves the fill as it
  // is.
  const float wholeRatio = std::floor(Screen::Pixels().y / Screen::Pixels().x);
  if (wholeRatio < 2) return;
  auto& sprite = Object().Get<Sprite>();
  sprite.SetFillAmount(SCREEN_SCALE / wholeRatio * sprite.FillAmount());
}

}  // namespace seafront
