#pragma once

#include <cmath>
#include <utility>

#include "platform/animation/Tween.h"

namespace seafront {

/// The wheel's pointer, which is flicked aside by each peg that passes under it.
class RoulettePointer final : public Component {
  void Bind(Fields& fields) override {
    fields.Required("_Wheel", wheel);
    fields.Required("_PegDegrees", pegDegrees);
    fields.Required("_Flick", flick);
  }
  void Update() override {
    // The pegs stand halfway between the places where the wheel comes to rest.
    const long gap = std::lround(wheel->Rotation() / pegDegrees);
    if (std::exchange(lastGap, gap) != gap) flick->Restart();
  }

  Ref<Node> wheel;
  float pegDegrees = 1;
  Ref<Tween> flick;
  long lastGap = 0;
};

}  // namespace seafront
