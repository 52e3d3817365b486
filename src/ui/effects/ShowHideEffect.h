#pragma once

#include <vector>

#include "platform/widgets/Sprite.h"

namespace seafront {

/// Blinks sprites on and off while it is enabled.
class ShowHideEffect final : public Component {
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

  float playInterval = 0.5F;
  std::vector<Ref<Sprite>> effectSprites;
  bool isEnable = true;
};

}  // namespace seafront
