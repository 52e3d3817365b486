/*
 * Hands the clip player and the four tweens to the component types in a single call.
 */
#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Tween.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterAnimationComponents(ComponentTypes& types) {
  types.AddAttaching<Animation, TweenPosition, TweenScale, TweenRotation, TweenAlpha>();
}

}  // namespace seafront
