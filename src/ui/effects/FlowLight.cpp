/*
 * Moves a band of light over a sprite or texture by changing shader values whenever the widget
 * renders. A sweep ends at uvXMax, and a routine then waits and starts the next one. Step, Replay
 * and OnEnable share uvAdd and isShaderPlaying as the sweep's state.
 */
#include "ui/effects/FlowLight.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"

namespace seafront {
namespace {

// Thirty steps of 0.1 must reach 3, which their sum in single precision just misses.
constexpr float kSweepTolerance = 1e-4F;

}  // namespace

void FlowLight::Bind(Fields& fields) {
  fields.Optional("mUvStart", uvStart);
  fields.Optional("mUvSpeed", uvSpeed);
  fields.Optional("mUvXMax", uvXMax);
  fields.Optional("rePlayInterval", rePlayInterval);
  fields.Optional("TweenScaleBtn", tweenScaleBtn);
  // A template may bring its own material; otherwise one is made with the flow shader.
  if (fields.Optional("currentMaterial", currentMaterial)) return;
  currentMaterial = std::make_shared<Material>();
  currentMaterial->SetShader("Custom/FlowLight");
}

void FlowLight::Awake() {
  Widget* widget = Object().TryGet<Sprite>();
  if (widget == nullptr) widget = Object().TryGet<Texture>();
  if (widget == nullptr) return;
  widget->OnRender([self = Ref<FlowLight>(this)](Material& material) {
    // The widget keeps this callback, so the reference is checked in case the component has gone.
    if (self) self->Step(material);
  });
  widget->SetMaterial(currentMaterial);
}

void FlowLight::OnEnable() {
  isOnlyPlayOnce = false;
  BeginSweep();
}

void FlowLight::BeginSweep() {
  isShaderPlaying = true;
  if (tweenScaleBtn) tweenScaleBtn->Restart();
}

void FlowLight::Step(Material& material) {
  if (isShaderPlaying) {
    // Advances per render callback, not per second.
    uvAdd += uvSpeed;
    material.SetFloat("_FlowLightOffset", uvAdd + uvStart);
    isShaderPlaying = uvAdd < uvXMax - kSweepTolerance;
    // Reached once per sweep, in the step that ends it, so no second replay is started during the
    // pause.
    if (!isShaderPlaying && !isOnlyPlayOnce) StartRoutine(Replay());
  }
  material.SetFloat("_IsOpenFlowLight", isShaderPlaying ? 1 : 0);
}

Routine FlowLight::Replay() {
  co_await Seconds(rePlayInterval);
  // Must be reset first, or the new sweep would end at its first step.
  uvAdd = 0;
  BeginSweep();
}

}  // namespace seafront
