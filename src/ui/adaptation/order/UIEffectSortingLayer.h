#pragma once

#include "platform/widgets/Panel.h"

namespace seafront {

/// Draws the particles below it `m_sortOrder` above their panel.
class UIEffectSortingLayer final : public Component {
  void Bind(Fields& fields) override;
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void Apply();

  Ref<Panel> cacheCanvas;
  int sortOrder = 1;
};

}  // namespace seafront
