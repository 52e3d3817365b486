/*
 * Turns the sprite's pixel rectangle into fractions of its atlas page in `Awake`, then hands them
 * to the sprite's material in `Start`.
 */
#include "ui/effects/FlowLightHelpTool.h"

#include "platform/base/Error.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

void FlowLightHelpTool::Awake() {
  const SpriteFrame* frame = Object().Get<Sprite>().Frame();
  if (frame == nullptr) Raise("the sprite shows no picture");
  const Vec2 page = frame->page->Size();
  sizeRate = frame->pixels.Size() / page;
  // The y offset runs from `max.y` to the page's height: `max.y` 256 on a page 1024 high gives 768
  // / 1024 = 0.75.
  offsetRate = Vec2(frame->pixels.min.x, page.y - frame->pixels.max.y) / page;
}

void FlowLightHelpTool::Start() {
  Material& material = Object().Get<Sprite>().GetMaterial();
  material.SetFloat("_WidthRate", sizeRate.x);
  material.SetFloat("_HeightRate", sizeRate.y);
  material.SetFloat("_XOffset", offsetRate.x);
  material.SetFloat("_YOffset", offsetRate.y);
}

}  // namespace seafront
