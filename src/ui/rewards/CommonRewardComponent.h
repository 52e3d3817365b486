#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class ParticleSystem;

/// Showers the screen with cash when a large reward is announced.
class CommonRewardComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::PlayCommonRewardAnimation}; }
  void HandleMessage(const MessageBody& body) override;

  Ref<ParticleSystem> cashPs;
};

}  // namespace seafront
