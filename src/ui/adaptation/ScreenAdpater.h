#pragma once

#include "platform/base/Screen.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Makes the widget on its object higher on a taller screen, and wider on a wider one.
class ScreenAdpater final : public Component {
  void Bind(Fields& fields) override;
  void Awake() override;

  float originWidth = Screen::kDesignSize.x;
  float originHeight = Screen::kDesignSize.y;
};

}  // namespace seafront
