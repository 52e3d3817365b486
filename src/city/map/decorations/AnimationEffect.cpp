#include "city/map/decorations/AnimationEffect.h"


//INC

namespace seafront {

void AnimationEffect::OnEnable() {
  Repeat(playInterval, playInterval, [aniEffect = Ref<Animation>(Object().Get<Animation>())] {
    aniEffect->Play("Restaurant_bowl_close");
    aniEffect->PlayQueued("Restaurant_bowl_open");
  });
}

}  // namespace seafront
