/*
 * Counts fixed steps up to `time`, then shows the next numbered sprite and wraps round after the
 * last.
 */
#include "ui/effects/frames/FrameEffect.h"

#include "platform/base/Time.h"
#include "platform/templates/Fields.h"

namespace seafront {

void FrameEffect::Bind(Fields& fields) {
  fields.Optional("_Time", time);
  fields.Optional("_IsMakePixePerfect", isMakePixePerfect);
  fields.Optional("_MaxImageCount", maxImageCount);
  fields.Required("_NamePrefix", namePrefix);
  effectSprite = Object().TryGet<Sprite>();
  // The sprite on the same object is the fallback for the field; binding fails only when there is
  // neither.
  if (!fields.Optional("_EffectSprite", effectSprite) && !effectSprite) fields.Fail("the effect has no sprite");
}

void FrameEffect::OnEnable() {
  tempTime = 0;
  effectIndex = firstIndex;
}

void FrameEffect::FixedUpdate() {
  tempTime += Time::kFixedStep;
  if (tempTime < time) return;
  tempTime = 0;
  effectSprite->SetSpriteName(namePrefix + std::to_string(effectIndex));
  if (isMakePixePerfect) effectSprite->MakePixelPerfect();
  // With two pictures, showing 2 raises the index to 3, so it returns to 1 and `OnLastFrame` runs
  // while 2 is on view.
  if (++effectIndex <= maxImageCount) return;
  effectIndex = 1;
  OnLastFrame();
}

}  // namespace seafront
