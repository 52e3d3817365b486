/*
 * Renumbers the render queues of particle materials shortly after Start, so that they follow on
 * from their panel's first queue.
 */
#include "ui/adaptation/order/UIRenderQueAdjuster.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {
namespace {

constexpr float kQueueAdjustDelay = 0.001F;
constexpr int kAboveAllQueues = 99999;
constexpr int kQueuesPerEffect = 10;

}  // namespace

void UIRenderQueAdjuster::Bind(Fields& fields) { fields.Optional("m_renderDrawCallIndex", renderDrawCallIndex); }

void UIRenderQueAdjuster::Start() {
  Delay(kQueueAdjustDelay, [this] { Adjust(); });
}

void UIRenderQueAdjuster::Adjust() {
  const auto* panel = Object().InParents<Panel>();
  if (panel == nullptr) return;
  std::vector<Material*> materials;
  int lowest = kAboveAllQueues;
  for (ParticleSystem* particles : Object().AllInChildren<ParticleSystem>(Inactive::Include)) {
    // Particles under a nested adjuster are left to that one.
    if (particles->Object().InParents<UIRenderQueAdjuster>() != this) continue;
    materials.push_back(&particles->GetMaterial());
    lowest = std::min(lowest, materials.back()->RenderQueue());
  }
  // The lowest queue must be known before any is changed, hence the second loop. With first at
  // 3005, queues 3000, 3002 and 3013 become 3005, 3007 and 3008: the remainder keeps the results
  // within ten queues, and the order holds for a spread below ten.
  const int first = panel->StartingRenderQueue() + renderDrawCallIndex;
  for (Material* material : materials)
    material->SetRenderQueue(first + (material->RenderQueue() - lowest) % kQueuesPerEffect);
}

}  // namespace seafront
