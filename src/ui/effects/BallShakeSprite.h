#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace seafront {

/// Shakes its object around the place where it stands. It stays where the last jolt has put it.
class BallShakeSprite final : public Component {
 public:
  using OnStarShakeSpriteFinish = std::function<void()>;

  /// One jolt every `step` seconds. Ignored while it shakes.
  void StartShakeSprite(OnStarShakeSpriteFinish done, float duration = 1000, float step = 0.04F, float amplitude = 12);
  /// Ends the shake without its callback.
  void StopShakeSprite() { shake.Stop(); }
  bool GetAnimationStatus() const { return shake.IsRunning(); }

 private:
  Routine Shake(OnStarShakeSpriteFinish done, float duration, float step, float amplitude);

  Job shake;
};

}  // namespace seafront
