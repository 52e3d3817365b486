#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/wallet/PendingRewards.h"
#include "features/minigame/EggFrenzyProgress.h"
#include "features/minigame/EggHaul.h"
#include "features/minigame/EggItem.h"
#include "platform/animation/Tween.h"
#include "platform/controls/Grid.h"
#include "platform/widgets/Label.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// One egg game, from the first pick until the player cashes out or leaves after a bomb.
class EggFrenzyGameView final : public WindowBase {
  enum class Stage { Picking, Revealing, Settled };

  /// The counter of one reward category.
  struct RunningTotal {
    Ref<Label> label;
    Ref<TweenScale> anim;
  };

  /// The success panel or the failure panel; each lists the haul.
  struct ResultPanel {
    void Bind(Fields& fields, const std::string& prefix);
    void Show(const EggHaul& haul) const;

    Ref<Node> panel;
    Ref<Grid> rewardGrid;
    std::vector<Ref<Node>> rewardItems;
    std::vector<Ref<Label>> rewardValues;
    std::vector<Ref<TweenRotation>> rewardHalos;
  };

  /// The way of the icon that is flying to its total.
  struct Flight {
    Ref<TweenScale> total;
    Vec2 velocity{};
  };

  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void FixedUpdate() override;
  void NewGame();
  void UpdateView();
  void UpdateRewards();

  Action OnEggItemClick(size_t index);
  void Pick(EggItem& egg);
  void FinishReveal(bool isSafe, Vec2 eggPosition);
  void NextRound(bool isWon);

  void SendReward(Vec2 position);
  void MoveTo(Node& icon, Vec2 target, float smoothTime, const Action& onArrival);
  void OnPopItemReachTarget();
  void CountLastReward();

  void SettleWin();
  void SettleLose();
  void CollectRewards(int multiplier);

  void OnInGameCollectBtnClick();
  void OnSuccessNormalBtnClick() { CollectRewards(1); }
  void OnSuccessVideoBtnClick();
  void OnFailureReviveBtnClick();
  void OnFailureLeaveBtnClick();

  std::vector<Ref<EggItem>> eggItems;
  std::vector<Ref<Sprite>> eggRwdSprites;
  Ref<Sprite> popItem;
  std::array<RunningTotal, std::size(EggHaul::kCategories)> totals;
  Ref<Collider> collectBtn;
  Ref<EggFrenzyProgress> progress;
  ResultPanel success;
  Ref<Node> successVideoClaimBtn;
  Ref<Node> successNormalClaimBtn;
  ResultPanel failure;
  Ref<Node> failureReviveBtn;
  Ref<Node> failureLeaveBtn;

  int currentRound = -1;  // The rounds won, and so the index of the one being played.
  Stage stage = Stage::Picking;
  EggHaul haul;
  std::optional<RewardRow> uncounted;  // Won, but not yet in the haul because its icon has not landed.
  std::optional<Flight> flight;
  PendingReward unclaimed;
};

}  // namespace seafront
