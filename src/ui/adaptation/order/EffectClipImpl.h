#pragma once

#include "platform/widgets/Panel.h"

namespace seafront {

/// Clips the particles below it to a rectangle of `uiPanel`'s size around where that panel stands at the start.
class EffectClipImpl final : public Component {
 public:
  static constexpr const char* ShaderName = "Custom/ScrollClipAdditive";

  /// In the world.
  Rect CalculateArea(Vec2 position) const { return {position - halfSize, position + halfSize}; }

 private:
  void Bind(Fields& fields) override;
  void Start() override;

  Ref<Panel> uiPanel;
  Vec2 halfSize{};
};

}  // namespace seafront
