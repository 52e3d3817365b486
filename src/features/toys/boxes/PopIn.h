#pragma once

#include "platform/animation/Tween.h"

namespace seafront {

/// The two tweens with which a tile or button of a box's end screen appears.
struct PopIn {
  static constexpr float kSeconds = 0.4F;
  /// From one tile or button to the next.
  static constexpr float kStagger = 0.15F;

  void Bind(Fields& fields, std::string_view scaleField, std::string_view alphaField) {
    fields.Required(scaleField, scale);
    fields.Required(alphaField, alpha);
  }

  void Play(float delay = 0) const {
    scale->delay = alpha->delay = delay;
    scale->duration = alpha->duration = kSeconds;
    scale->Restart();
    alpha->Restart();
  }

  Ref<TweenScale> scale;
  Ref<TweenAlpha> alpha;
};

}  // namespace seafront
