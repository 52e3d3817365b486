#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Drags its object with one finger, within a canvas, and scales a picture with two. The city map does not use it.
class MapController final : public Component {
 private:
  void Bind(Fields& fields) override;
  void Awake() override;
  void Update() override;

  /// In world coordinates; none unless exactly one finger is down.
  std::optional<Vec2> SingleTouch() const;

  Ref<Node> image;
  Ref<Widget> canvas;
  Vec2 offset{};
  std::optional<float> lastDistance;
};

}  // namespace seafront
