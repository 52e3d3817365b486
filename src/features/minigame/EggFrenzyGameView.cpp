/*
 * Runs the egg game as a small state machine. Pick moves from Picking to Revealing, and after a
 * delay FinishReveal either opens the failure panel or goes on to the next round and sends the
 * reward's icon flying to its total. A won reward waits in `uncounted` until the icon lands or a
 * panel opens, whichever comes first, and is then added to the haul. Winning the last round or
 * collecting early opens the success panel, the only way to CollectRewards. Reviving returns to
 * Picking with the haul kept.
 */
#include "features/minigame/EggFrenzyGameView.h"

#include "city/buildings/BuildingManager.h"
#include "config/AutoCsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "features/daily/GeneralRewardManager.h"
#include "platform/animation/SmoothDamp.h"
#include "platform/base/Time.h"
#include "services/offers/VideoHelper.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

// The round index runs from 0 to 9, and the reward table needs an entry for each.
constexpr int kRounds = 10;
constexpr int kOfferMultiplier = 2;
constexpr float kRevealSeconds = 1.25F;

// The flight of a reward's icon, in world units.
constexpr float kFlightSmoothTime = 0.3F;
constexpr float kFlightMaxSpeed = 60 * Time::kFixedStep;
// The icon slows down as it nears its target, so coming this close counts as arrival instead of
// waiting for an exact match.
constexpr float kLandingDistance = 0.01F;

}  // namespace

void EggFrenzyGameView::ResultPanel::Bind(Fields& fields, const std::string& prefix) {
  // The prefix "_Success" leads to fields such as "_SuccessPanel" and "_SuccessRewardGrid".
  fields.Required(prefix + "Panel", panel);
  fields.Required(prefix + "RewardGrid", rewardGrid);
  fields.Required(prefix + "RewardItems", rewardItems);
  fields.Required(prefix + "RewardValues", rewardValues);
  fields.Required(prefix + "RewardHalos", rewardHalos);
}

void EggFrenzyGameView::ResultPanel::Show(const EggHaul& haul) const {
  panel->SetActive(true);
  for (const RewardCategory category : EggHaul::kCategories) {
    // The category's value is the index, so the three lists have to follow the order of
    // RewardCategory. A list that is too short throws.
    const auto index = static_cast<size_t>(category);
    rewardItems.at(index)->SetActive(haul.Has(category));
    rewardValues.at(index)->SetText(haul.Text(category));
    rewardHalos.at(index)->SetEnabled(haul.Has(category));
  }
  // The grid is laid out last, once it is settled which items show.
  rewardGrid->Reposition();
}

void EggFrenzyGameView::Bind(Fields& fields) {
  // Elsewhere `totals` is indexed by category, so these names have to stay in the order of the
  // category values.
  auto& [cash, gold, chests] = totals;
  fields.Required("_EggItems", eggItems);
  fields.Required("_EggRwdSprites", eggRwdSprites);
  fields.Required("_PopItem", popItem);
  fields.Required("_CashLabel", cash.label);
  fields.Required("_GoldLabel", gold.label);
  fields.Required("_ChestLabel", chests.label);
  fields.Required("_CashAnim", cash.anim);
  fields.Required("_GoldAnim", gold.anim);
  fields.Required("_ChestAnim", chests.anim);
  fields.Required("_CollectBtn", collectBtn);
  fields.Required("_Progress", progress);
  success.Bind(fields, "_Success");
  fields.Required("_SuccessVideoClaimBtn", successVideoClaimBtn);
  fields.Required("_SuccessNormalClaimBtn", successNormalClaimBtn);
  failure.Bind(fields, "_Failure");
  fields.Required("_FailureReviveBtn", failureReviveBtn);
  fields.Required("_FailureLeaveBtn", failureLeaveBtn);
}

void EggFrenzyGameView::OnShowWindow(const WindowContext& /*context*/) {
  collectBtn->Object().OnClick([this] { OnInGameCollectBtnClick(); });
  successNormalClaimBtn->OnClick([this] { OnSuccessNormalBtnClick(); });
  successVideoClaimBtn->OnClick([this] { OnSuccessVideoBtnClick(); });
  failureReviveBtn->OnClick([this] { OnFailureReviveBtnClick(); });
  failureLeaveBtn->OnClick([this] { OnFailureLeaveBtnClick(); });
  for (size_t index = 0; index < eggItems.size(); ++index) {
    eggItems[index]->BtnCol().Object().OnClick(OnEggItemClick(index));
  }
  NewGame();
}

void EggFrenzyGameView::FixedUpdate() {
  if (!flight) return;
  // The target is read anew on each step, so the icon still reaches a total that moves.
  MoveTo(popItem->Object(), flight->total->Object().WorldPosition(), kFlightSmoothTime,
         [this] { OnPopItemReachTarget(); });
}

void EggFrenzyGameView::NewGame() {
  // A fresh haul drops the rewards of an earlier game. It also takes the income of one second, as
  // it stands when the game starts.
  haul = {.secondRev = InstanceManager::BuildingManager().GetAllBuildingIncome(1)};
  popItem->Object().SetActive(false);
  for (size_t round = 0; const auto& row : AutoCsvReaderManager::Instance().EggfrenzyConfigCSVAutoModelList()) {
    // Each config row takes the next sprite, so there must be at least as many sprites as rows.
    eggRwdSprites.at(round++)->SetSpriteName(RewardRow::Of(row).Icon());
  }
  UpdateRewards();
  collectBtn->SetEnabled(true);
  currentRound = 0;
  UpdateView();
}

void EggFrenzyGameView::UpdateView() {
  // This reopens picking, so a caller that wants to settle the game has to set its stage
  // afterwards.
  stage = Stage::Picking;
  for (const auto& egg : eggItems) egg->Reset();
  progress->SetProgress(currentRound);
}

void EggFrenzyGameView::UpdateRewards() {
  for (const RewardCategory category : EggHaul::kCategories) {
    totals.at(static_cast<size_t>(category)).label->SetText(haul.Text(category));
  }
}

UIWindowBase::Action EggFrenzyGameView::OnEggItemClick(size_t index) {
  // The action keeps the index and looks the egg up when it is clicked.
  return [this, index] { Pick(*eggItems.at(index)); };
}

void EggFrenzyGameView::Pick(EggItem& egg) {
  // A panel does not stop a finger that came down on an egg before it opened.
  if (stage != Stage::Picking) return;
  // Set before the animation starts, so a second tap during the reveal is turned away by the check
  // above.
  stage = Stage::Revealing;
  // TestEggBomb returns true when there is no bomb. It is given the round and not the egg, so the
  // choice of egg does not enter the call.
  const bool isSafe = GeneralRewardManager::Instance().TestEggBomb(currentRound);
  isSafe ? egg.PlayAnimSuccess() : egg.PlayAnimFailure();
  SoundManager::Instance().PlayOneShot(isSafe ? AudioClipType::EggConfetti : AudioClipType::Bomb);
  collectBtn->SetEnabled(false);
  // The position is copied, because the reward is sent only after the delay.
  Delay(kRevealSeconds, [this, isSafe, position = egg.Object().WorldPosition()] { FinishReveal(isSafe, position); });
}

void EggFrenzyGameView::FinishReveal(bool isSafe, Vec2 eggPosition) {
  // The button comes back even when a panel is about to open; the stage check in its handler then
  // refuses the click.
  collectBtn->SetEnabled(true);
  if (!isSafe) return SettleLose();
  NextRound(true);
  SendReward(eggPosition);
  // After the tenth win currentRound goes from 9 to 10 and the game is settled. This has to follow
  // NextRound, which sets the stage back to Picking.
  if (currentRound >= kRounds) SettleWin();
}

void EggFrenzyGameView::NextRound(bool isWon) {
  // After a revive the count stays, so the player tries the same round again.
  if (isWon) ++currentRound;
  UpdateView();
}

void EggFrenzyGameView::SendReward(Vec2 position) {
  if (flight) OnPopItemReachTarget();  // There is one icon, so the last round's lands now.
  const auto reward =
      RewardRow::Of(AutoCsvReaderManager::Instance().EggfrenzyConfigCSVAutoModelDic().at(currentRound - 1));
  const auto category = static_cast<size_t>(reward.category);
  if (category >= totals.size()) return;

  popItem->SetSpriteName(reward.Icon());
  popItem->MakePixelPerfect();
  popItem->Object().SetWorldPosition(position);
  popItem->Object().SetActive(true);
  // The previous reward has to be in the haul by now, or this would overwrite it.
  uncounted = reward;
  flight = Flight{totals[category].anim};
}

void EggFrenzyGameView::MoveTo(Node& icon, Vec2 target, float smoothTime, const Action& onArrival) {
  // The velocity lives in `flight` and carries over from step to step, which keeps the motion
  // smooth.
  icon.SetWorldPosition(
      SmoothDamp(icon.WorldPosition(), target, flight.value().velocity, smoothTime, kFlightMaxSpeed, Time::kFixedStep));
  // Arrival comes last because the callback empties `flight`.
  if (Distance(icon.WorldPosition(), target) <= kLandingDistance) onArrival();
}

void EggFrenzyGameView::OnPopItemReachTarget() {
  // The total is reached through `flight`, so its animation starts before the reset.
  flight.value().total->Restart();
  flight.reset();
  popItem->Object().SetActive(false);
  CountLastReward();
}

void EggFrenzyGameView::CountLastReward() {
  // The exchange empties `uncounted`, so a reward is added once even if a panel opens in
  // mid-flight and the icon lands later.
  if (const auto reward = std::exchange(uncounted, std::nullopt)) haul.Add(*reward);
  UpdateRewards();
}

// A panel does not wait for the icon: it shows, and pays, every round that was won.
void EggFrenzyGameView::SettleWin() {
  stage = Stage::Settled;
  CountLastReward();
  // CountLastReward has to run first, or the amount held back would lack the reward still in the
  // air.
  unclaimed = haul.HoldBack();
  success.Show(haul);
}

void EggFrenzyGameView::SettleLose() {
  // Nothing is held back or paid here, since the player may still revive and play on with the same
  // haul.
  stage = Stage::Settled;
  CountLastReward();
  failure.Show(haul);
}

void EggFrenzyGameView::CollectRewards(int multiplier) {
  // SettleWin filled `unclaimed`; it is dismissed before the haul is paid with the chosen
  // multiplier, 1 for the normal button and 2 for the video.
  unclaimed.Dismiss();
  haul.Pay(multiplier);
  success.panel->SetActive(false);
  GameUIUtils::CloseWindow(WindowID::EggFrenzyGameView);
}

void EggFrenzyGameView::OnInGameCollectBtnClick() {
  // Collecting is refused during a reveal, so the player cannot cash out once an egg has been
  // picked.
  if (stage == Stage::Picking) SettleWin();
}

void EggFrenzyGameView::OnSuccessVideoBtnClick() {
  VideoHelper::PlayVideoAd([this](auto&&...) { CollectRewards(kOfferMultiplier); }, {},
                           ShowAdPlace::Ad_EggFrenzy_VideoClaim);
}

void EggFrenzyGameView::OnFailureReviveBtnClick() {
  // The panel is hidden and the stage returns to Picking only when this callback runs; until then
  // the game stays settled.
  const auto revive = [this](auto&&...) {
    failure.panel->SetActive(false);
    NextRound(false);
  };
  VideoHelper::PlayVideoAd(revive, {}, ShowAdPlace::Ad_EggFrenzy_VideoRevive);
}

void EggFrenzyGameView::OnFailureLeaveBtnClick() {
  failure.panel->SetActive(false);
  // The window closes without a call to Pay, so leaving gives up the haul.
  GameUIUtils::CloseWindow(WindowID::EggFrenzyGameView);
}

}  // namespace seafront
