#pragma once

#include "platform/scene/Component.h"

namespace seafront {

/// Shortens the filled sprite on its object on screens that are at least twice as high as wide.
class SoftClip final : public Component {
 public:
  static constexpr float SCREEN_SCALE = 1.7777778F;

 private:
  void Start() override;
};

}  // namespace seafront
