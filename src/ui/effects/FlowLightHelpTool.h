#pragma once

#include "platform/scene/Component.h"

namespace seafront {

/// Tells the material of the sprite on its object where the sprite lies in its atlas.
class FlowLightHelpTool final : public Component {
  void Awake() override;
  void Start() override;

  Vec2 sizeRate{};
  Vec2 offsetRate{};
};

}  // namespace seafront
