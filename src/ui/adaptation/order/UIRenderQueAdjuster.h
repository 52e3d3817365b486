#pragma once

#include "platform/scene/Component.h"

namespace seafront {

/// Moves the materials of the particles below it into their panel's range of render queues, keeping their order.
class UIRenderQueAdjuster final : public Component {
 public:
  static constexpr bool HaveParticle() { return false; }

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void Adjust();

  int renderDrawCallIndex = 0;
};

}  // namespace seafront
