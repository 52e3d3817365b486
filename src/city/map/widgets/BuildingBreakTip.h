#pragma once

#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// A note that floats up and fades whenever a building reaches a new decoration stage.
class BuildingBreakTip final : public ComponentBase {
 private:
  void Bind(Fields& fields) override {
    fields.Required("_Tp", tp);
    fields.Required("_Ta", ta);
  }
  std::vector<MessageName> AddMessage() override { return {MessageName::BuildingChangePotAction}; }
  void HandleMessage(const MessageBody& /*body*/) override {
    tp->Restart();
    ta->Restart();
  }

  Ref<TweenPosition> tp;
  Ref<TweenAlpha> ta;
};

}  // namespace seafront
