#pragma once

#include "ui/effects/frames/FrameEffect.h"

namespace seafront {

/// A looping frame animation, for a sprite that starts on its first picture.
class ChangeSpriteEffect final : public FrameEffect {
 public:
  ChangeSpriteEffect() : FrameEffect(0.5F, 2) {}
};

}  // namespace seafront
