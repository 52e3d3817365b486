#pragma once

#include <deque>

#include "core/wallet/PendingRewards.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/capsules/ToyRewardAniListenerComponent.h"
#include "features/toys/capsules/ToyRewardContentComponent.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Plays a capsule draw: the machine rattles, then each capsule drops and opens, and a tap commits its toy.
class ToyRewardView final : public WindowBase {
 public:
  void LeaveAnimation();

 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void OnDestroyWindow() override;
  void PlayStartAnimation();
  void VipAnimationFinishCallback();
  void VipLeaveAnimationFinishCallback();
  void VipBallAnimationFinishCallback();
  void SetBallSprite(const BaseToySaveModel& toy);
  void OnClickBg();
  static void CloseView();

  Ref<Animation> animation;
  Ref<Node> bgGo;
  Ref<Node> vipContent;
  Ref<Node> realContent;
  Ref<Node> ballContent;
  Ref<ToyRewardContentComponent> card;
  Ref<ToyRewardAniListenerComponent> machine;
  Ref<Sprite> ballIconFull;
  Ref<Sprite> ballIconHalfOfColor;
  Ref<Sprite> ballIconHalfOfWhite;
  Ref<ParticleSystem> cloud;

  struct Capsule {
    BaseToySaveModel* toy;
    PendingReward copies;
  };

  std::deque<Capsule> capsules;  // Those still to be collected; the first is being shown.
  bool isEnableClick = false;
};

}  // namespace seafront
