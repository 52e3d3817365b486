/*
 * Runs a shake as a routine that moves the object once per step and then calls back.
 */
#include "ui/effects/BallShakeSprite.h"

#include "platform/base/Random.h"

namespace seafront {
namespace {

/// A random point inside the unit sphere, seen from the front.
Vec2 Jolt() {
  Random& random = Random::Cosmetic();
  while (true) {
    const Vec2 point = random.InsideUnitCircle();
    // The circle point gets a random depth, and is drawn again if that leaves the sphere. This
    // favours points near the centre.
    if (std::hypot(Length(point), random.Range(-1.0F, 1.0F)) <= 1) return point;
  }
}

}  // namespace

void BallShakeSprite::StartShakeSprite(OnStarShakeSpriteFinish done, float duration, float step, float amplitude) {
  if (!GetAnimationStatus()) shake = StartRoutine(Shake(std::move(done), duration, step, amplitude));
}

Routine BallShakeSprite::Shake(OnStarShakeSpriteFinish done, float duration, float step, float amplitude) {
  // Jolts start from this fixed place, so they never add up to a drift beyond the amplitude.
  const Vec2 originalPos = Object().Position();
  for (float remaining = duration; remaining > 0; remaining -= step) {
    Object().SetPosition(originalPos + Jolt() * amplitude);
    co_await Seconds(step);
  }
  if (done) done();
}

}  // namespace seafront
