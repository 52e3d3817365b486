#pragma once

#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/effects/frames/FrameEffect.h"

namespace seafront {

/// A looping frame animation with a burst of particles on its last picture.
class DelayShowHideEffect final : public FrameEffect {
 public:
  DelayShowHideEffect() : FrameEffect(2, 1) {}

 private:
  void Bind(Fields& fields) override {
    FrameEffect::Bind(fields);
    fields.Required("_ParticleSystem", particleSystem);
  }
  void OnLastFrame() override { particleSystem->Play(); }

  Ref<ParticleSystem> particleSystem;
};

}  // namespace seafront
