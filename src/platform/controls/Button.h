#pragma once

#include <vector>

#include "platform/input/InputHandler.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Makes its object sink under the finger and spring back. Its colours stay as they are.
/// Template: `press` ("true", "false", or the scale when pressed), `pressTarget` (the object to scale, if another).
class Button final : public InputHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  void OnPress(bool pressed) override;
  /// Gives the plain white widgets on the button the colour of that state.
  void TintTargets(State state);

 private:
  void Bind(Fields& fields) override;
  void Awake() override;
  void Animate() override;
  void OnDisable() override;
  void CollectTargets(const Node& parent);
  void ShowFactor(float value);

  Ref<Node> target;
  float pressedFactor = 0.93F;
  float goal = 1;
  float factor = 1;
  float factorSpeed = 0;
  Vec2 ownScale{1, 1};
  std::vector<Ref<Widget>> needChangeTargets;
  std::vector<Color> targetsOriColor;
};

}  // namespace seafront
