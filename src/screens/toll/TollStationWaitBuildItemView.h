#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class Label;
class ParticleSystem;
class Sprite;

/// The face of the lane that can be built next.
class TollStationWaitBuildItemView final : public ComponentBase {
 public:
  void UpdateItem();

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::CashChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { UpdateItem(); }

  void Build();

  Ref<Label> priceUILabel;
  Ref<Label> btnTextUILabel;
  Ref<Sprite> btnSprite;
  Ref<ParticleSystem> buildParticle;  ///< Outside this face, which the purchase hides.
};

}  // namespace seafront
