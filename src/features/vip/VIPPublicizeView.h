#pragma once

#include <vector>

#include "core/numbers/BigNumber.h"
#include "features/vip/VIPPublicizeProgress.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/windows/WindowBase.h"

namespace seafront::inline VIPPublicize {

/// The VIP campaign's window: each offer adds running time, and the day's first offers climb a ladder of bonuses.
class VIPPublicizeView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  /// The ladder.
  void InitView();
  /// The campaign's texts and its time left.
  void UpdateView();
  void OnWatchVideoBtnClick();
  void ClaimVIPBonus();
  static void OnCloseBtnClick();
  static void OnNoAdsBtnClick();

  Ref<Node> closeGo;
  Ref<Node> noAdsBtn;
  Ref<Node> watchVideoGo;
  Ref<Label> vipDescUILabel;
  Ref<Label> totalTimeUILabel;
  Ref<Label> progressLastTimeGo;
  Ref<Sprite> progressUISprite;
  Ref<VIPPublicizeProgress> pbBonus;
  Ref<Label> bonusBigPrizeLabel;
  Ref<Sprite> bonusBigPrizeSprite;
  Ref<TweenRotation> bonusBigPrizeHalo;
  std::vector<Ref<Node>> bonusRewards;  // Each holds a sprite, then a label.

  BigNumber secondRev;
};

}  // namespace seafront::inline VIPPublicize
