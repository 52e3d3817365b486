#pragma once

#include "platform/base/Screen.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Stretches a background over the screen, and undoes a vertical stretch for the pictures and texts in `revertWidget`.
class UIBackgroundAdjustor final : public Component {
 public:
  void RevertScale(float y) { revertWidget->SetScale({1, 1 / y}); }
  /// Undoes the stretch of a taller screen for one object.
  void Revert(Node& object) const;

 private:
  void Bind(Fields& fields) override;
  void Awake() override;

  float standardWidth = Screen::kDesignSize.x;
  float standardHeight = Screen::kDesignSize.y;
  Ref<Node> revertWidget;
};

}  // namespace seafront
