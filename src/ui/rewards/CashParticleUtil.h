#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Widget.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"

namespace seafront {

/// Makes the particles on its object bank notes.
class CashParticleUtil final : public ComponentBase {
 private:
  void OnComponentInit() override {
    auto* cashRender = Object().TryGet<Widget>();
    if (cashRender != nullptr)
      cashRender->SetMaterial(ResourcePool::Instance().GetMaterial(ResourceConst::CASH_1_MATERIAL));
  }
};

}  // namespace seafront
