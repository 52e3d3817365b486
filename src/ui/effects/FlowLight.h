#pragma once

#include <memory>

#include "platform/animation/Tween.h"
#include "platform/render/Material.h"

namespace seafront {

/// Sweeps a band of light over the sprite or texture on its object, again and again. The band moves with each picture
/// that is drawn; `TweenScaleBtn` plays with every sweep.
class FlowLight final : public Component {
 public:
  /// Set while it is enabled, this makes the present sweep the last.
  bool isOnlyPlayOnce = false;

 private:
  void Bind(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void BeginSweep();
  void Step(Material& material);
  Routine Replay();

  float uvStart = -1;
  float uvSpeed = 0.1F;
  float uvXMax = 3;
  float rePlayInterval = 1.5F;
  std::shared_ptr<Material> currentMaterial;
  Ref<TweenScale> tweenScaleBtn;
  bool isShaderPlaying = false;
  float uvAdd = 0;
};

}  // namespace seafront
