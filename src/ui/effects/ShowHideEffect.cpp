/*
 * Flips all listed sprites together on a repeating timer; the first tick turns them on, and
 * `isEnable` keeps its phase while the component is disabled.
 */
#include "ui/effects/ShowHideEffect.h"

#include "platform/templates/Fields.h"

namespace seafront {

void ShowHideEffect::Bind(Fields& fields) {
  fields.Optional("_PlayInterval", playInterval);
  fields.Required("_EffectSprites", effectSprites);
}

void ShowHideEffect::OnEnable() {
  Repeat(playInterval, playInterval, [this] {
    for (const auto& sprite : effectSprites) sprite->SetEnabled(isEnable);
    isEnable = !isEnable;
  });
}

}  // namespace seafront
