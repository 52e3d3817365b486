#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The toll station on the map: a lamp for each lane, the noise of its traffic and the coins that the cars pay.
class TollStationComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override { ShowLamps(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void ShowLamps();
  void SetSounding(bool sounding);
  void ShowPayment();

  std::vector<Ref<Sprite>> onLamps;
  std::vector<Ref<Sprite>> offLamps;
  Ref<ParticleSystem> coins;
  bool isEnabelPlayParticleSystem = true;
  bool isSounding = false;
};

}  // namespace seafront
