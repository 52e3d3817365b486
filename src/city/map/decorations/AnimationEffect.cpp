/*
 * Queues the opening clip behind the closing one, so a single repeated call plays both; OnDisable
 * cancels the repeats.
 */
#include "city/map/decorations/AnimationEffect.h"

#include "platform/animation/Animation.h"

namespace seafront {

void AnimationEffect::OnEnable() {
  Repeat(playInterval, playInterval, [aniEffect = Ref<Animation>(Object().Get<Animation>())] {
    aniEffect->Play("Restaurant_bowl_close");
    aniEffect->PlayQueued("Restaurant_bowl_open");
  });
}

}  // namespace seafront
