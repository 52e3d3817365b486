#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "features/toys/ToyTypes.h"
#include "platform/widgets/Sprite.h"
#include "ui/effects/BallShakeSprite.h"

namespace seafront {

class ToyRewardView;

/// The machine in the capsule window, whose capsules rattle before the first one drops.
class ToyRewardAniListenerComponent final : public ComponentBase {
 public:
  void SetToyRewardView(ToyRewardView& window, ToyLotteryType type);
  void StartShanke();

 private:
  void Bind(Fields& fields) override;
  void VIPShakeCallback();

  std::vector<Ref<BallShakeSprite>> balls;
  Ref<Sprite> machineSprite;
  Ref<Sprite> glassSprite;
  Ref<Node> ballIconGo;
  Ref<ToyRewardView> toyRewardView;
};

}  // namespace seafront
