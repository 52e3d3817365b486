/*
 * Holds the state that links a spin to its claim. finalRewards keeps what the slots show,
 * finalIndex names the slot drawn, and unclaimed carries the debt from the wheel's stop to the
 * payment. Prize joins the first two, so it can be asked only between a draw and the clearing of
 * the list.
 */
#pragma once

#include <vector>

#include "config/rewards/RouletteConfigCSVAutoModel.h"
#include "core/wallet/PendingRewards.h"
#include "features/daily/RewardRow.h"
#include "features/daily/roulette/RouletteDotProgress.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The wheel of six prizes, with the panel in which a prize is claimed and the bonus for a day's third spin.
class RouletteView final : public WindowBase {
  /// What one slot holds until the next claim.
  struct RouletteRwdData {
    // Gives the slot the common form in which prizes are shown, held back and paid.
    RewardRow Reward() const;

    int RewardId = 0;
    RewardCategory Category = RewardCategory::Cash;
    int ItemId = 0;
    float AmtFloat = 0;  ///< Seconds of income.
    int AmtInt = 0;      ///< Gold bricks or boxes.
  };

  static RouletteRwdData GenerateRwdData(const RouletteConfigCSVAutoModel& row);

  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void UpdateView();
  void UpdateSlots();
  void UpdateBonus();

  void SpinWheel();
  void OnTweenOver();
  // Throws when the list is empty or no slot has been drawn yet, as finalIndex starts at -1.
  RewardRow Prize() const { return finalRewards.at(finalIndex).Reward(); }
  void OpenClaimPanel(bool allowDouble);
  void CloseClaimPanel();
  void SendReward(int multiplier);

  void OnNormalClaimBtnClick();
  void OnGoldbarBtnClick();
  void OnCloseBtnClick();

  std::vector<Ref<Sprite>> rewardSlots;
  Ref<TweenRotation> spinner;
  Ref<Animation> lights;
  Ref<Node> videoBtn;
  Ref<Node> freeSpinBtn;
  Ref<Node> tomorrowHint;
  Ref<Node> closeBtn;
  Ref<Label> generalHint;

  Ref<Label> progressHint;
  Ref<RouletteDotProgress> dotProgress;
  Ref<Node> goldbarBtn;
  Ref<Label> goldbarLabel;
  Ref<Node> goldbarClaimed;
  Ref<TweenRotation> progressGoldBarHalo;

  Ref<Node> claimPanelMask;
  Ref<Node> claimPanelContent;
  Ref<TweenRotation> halo;
  Ref<Sprite> claimRwdSprite;
  Ref<Label> claimRwdLabel;
  Ref<Node> videoClaimBtn;
  Ref<Label> videoClaimMultiplier;
  Ref<Node> normalClaimBtn;
  Ref<Node> closeClaimPanelBtn;

  // City income per second, which turns a cash slot's seconds into money.
  BigNumber secondRev;
  bool isTweenAnimPlaying = false;
  // In the order of the table's rows; the same index serves rewardSlots and finalIndex.
  std::vector<RouletteRwdData> finalRewards;
  int finalIndex = -1;
  // While it is pending, SpinWheel refuses a new spin.
  PendingReward unclaimed;
};

}  // namespace seafront
