/*
 * Sets the particles' sorting order relative to the panel's, on enabling and again in Start, which
 * gives a second chance to find the panel.
 */
#include "ui/adaptation/order/UIEffectSortingLayer.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {

void UIEffectSortingLayer::Bind(Fields& fields) { fields.Optional("m_sortOrder", sortOrder); }

void UIEffectSortingLayer::Apply() {
  if (!cacheCanvas) cacheCanvas = Object().InParents<Panel>();
  if (!cacheCanvas) return;
  for (ParticleSystem* particles : Object().AllInChildren<ParticleSystem>(Inactive::Include)) {
    // A panel at 5 with an offset of 1 puts the particles at 6.
    particles->SetSortingOrder(sortOrder + cacheCanvas->SortingOrder());
  }
}

}  // namespace seafront
