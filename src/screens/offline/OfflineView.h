#pragma once

#include <vector>

#include "core/numbers/BigNumber.h"
#include "core/wallet/PendingRewards.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Pays, once, what the city earned while the player was away: plain, or multiplied for an offer or for gold bricks.
class OfflineView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  void ShowIncome(double secondsAway);
  void OnVideoBtnClick();
  void OnCostBtnClick();
  /// Pays and closes.
  void TakeIncome(int rewardMulit);

  Ref<Node> offlineInfoGo;
  std::vector<Ref<Node>> closeBtns;
  Ref<Sprite> videoBtn;
  Ref<Sprite> costBtn;
  Ref<Label> offlineTimeLabel;
  Ref<Label> incomeLabel;
  Ref<Label> goldCostLabel;
  Ref<Label> glodTimesLabel;
  Ref<Label> videoTimesLabel;
  Ref<Label> keepOpenTimeLabel;
  Ref<Node> managerGo;
  Ref<Node> hireBtn;

  BigNumber incomeCash;
  PendingReward plainIncome;  // Quitting notes a new time of leaving, so it has to settle this absence too.
};

}  // namespace seafront
