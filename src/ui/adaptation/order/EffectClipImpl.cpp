/*
 * Gives particles a clipping shader and a fixed rectangle in world coordinates, worked out once in
 * Start.
 */
#include "ui/adaptation/order/EffectClipImpl.h"

#include "platform/base/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {

void EffectClipImpl::Bind(Fields& fields) { fields.Required("uiPanel", uiPanel); }

void EffectClipImpl::Start() {
  const Vec2 size = uiPanel->ClipRegion() ? uiPanel->ClipRegion()->Size() : Screen::Size();
  // The root's scale turns panel units into world units: a width of 800 at 0.0025 gives a half
  // width of 1. CalculateArea reads halfSize, so this comes first.
  halfSize = size * 0.5F * Scene::At("UI Root").Scale().x;
  const Rect area = CalculateArea(uiPanel->Object().WorldPosition());
  for (ParticleSystem* particles : Object().AllInChildren<ParticleSystem>()) {
    Material& material = particles->GetMaterial();
    material.SetShader(ShaderName);
    material.SetVector("_Area", {area.min, area.max});
  }
}

}  // namespace seafront
