/*
 * Runs the wheel from the draw to the payment. SpinWheel draws the slot first and then turns the
 * wheel to it; the tween's end calls OnTweenOver, which counts the spin, holds the prize back as
 * owed and opens the claim panel. SendReward settles the prize and closes the panel, which clears
 * the slots and fills them anew. The spin count and the bonus flag live in the save, and
 * UpdateView redraws from them after each change.
 */
#include "features/daily/roulette/RouletteView.h"

#include "city/buildings/BuildingManager.h"
#include "config/AutoCsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/utils/RandomUtils.h"
#include "features/daily/GeneralRewardManager.h"
#include "platform/base/Numeric.h"
#include "services/offers/VideoHelper.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/rewards/CommonButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr std::string_view kSpinsKey = "Assets/Resources/Windows/RouletteView_Hint1";
constexpr std::string_view kBonusKey = "Assets/Resources/Windows/RouletteView_Hint2";
constexpr std::string_view kDoubledClaimKey = "Assets/Resources/Windows/RouletteView_BtnClaim";

// Seven whole turns, from which SpinWheel takes off the slot's angle.
constexpr int kSpinDegrees = 7 * 360;
// Six slots share the circle: 360 / 6 = 60.
constexpr int kSlotDegrees = 60;
constexpr int kOfferMultiplier = 2;
// Tied to the dots, so the bar is full just when the bonus falls due.
constexpr int kBonusSpins = RouletteDotProgress::kDots;
constexpr int kBonusGoldBricks = 30;

int SpinsToday() { return CommonDataHandler::Instance().DailyRouletteCount(); }

// Stays true after further spins until the bonus is taken, as the count is compared with >=.
bool IsBonusDue() { return SpinsToday() >= kBonusSpins && !CommonDataHandler::Instance().DailyRouletteBonus(); }

void PlayClick() { SoundManager::Instance().PlayOneShot(AudioClipType::ClickVideoBtn); }

}  // namespace

// Cash has its amount in AmtFloat and the other categories in AmtInt; taking the wrong one would
// give 0.
RewardRow RouletteView::RouletteRwdData::Reward() const {
  return {Category, ItemId, Category == RewardCategory::Cash ? AmtFloat : static_cast<float>(AmtInt)};
}

// Draws the amount between the row's bounds. Gold bricks are drawn between whole numbers, and a
// card box takes min_amt without a draw.
RouletteView::RouletteRwdData RouletteView::GenerateRwdData(const RouletteConfigCSVAutoModel& row) {
  RouletteRwdData data{row.reward_id, static_cast<RewardCategory>(row.category), row.item_id};
  switch (data.Category) {
    case RewardCategory::Cash: data.AmtFloat = RandomUtils::GetRandom(row.min_amt, row.max_amt); break;
    case RewardCategory::GoldBricks:
      data.AmtInt = RandomUtils::GetRandom(Truncate(row.min_amt), Truncate(row.max_amt));
      break;
    case RewardCategory::CardBox: data.AmtInt = Truncate(row.min_amt); break;
    // RewardRow::Pay ignores an unknown category, so a bad row is stopped here, before the wheel
    // can promise it.
    default: Raise("roulette slot {} has the unknown category {}", row.reward_id, row.category);
  }
  return data;
}

void RouletteView::Bind(Fields& fields) {
  fields.Required("_RewardSlots", rewardSlots);
  fields.Required("_Spinner", spinner);
  fields.Required("_Lights", lights);
  fields.Required("_VideoBtn", videoBtn);
  fields.Required("_FreeSpinBtn", freeSpinBtn);
  fields.Required("_TomorrowHint", tomorrowHint);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_GeneralHint", generalHint);
  fields.Required("_ProgressHint", progressHint);
  fields.Required("_DotProgress", dotProgress);
  fields.Required("_GoldbarBtn", goldbarBtn);
  fields.Required("_GoldbarLabel", goldbarLabel);
  fields.Required("_GoldbarClaimed", goldbarClaimed);
  fields.Required("_ProgressGoldBarHalo", progressGoldBarHalo);
  fields.Required("_ClaimPanelMask", claimPanelMask);
  fields.Required("_ClaimPanelContent", claimPanelContent);
  fields.Required("_Halo", halo);
  fields.Required("_ClaimRwdSprite", claimRwdSprite);
  fields.Required("_ClaimRwdLabel", claimRwdLabel);
  fields.Required("_VideoClaimBtn", videoClaimBtn);
  fields.Required("_VideoClaimMultiplier", videoClaimMultiplier);
  fields.Required("_NormalClaimBtn", normalClaimBtn);
  fields.Required("_CloseClaimPanelBtn", closeClaimPanelBtn);
  // The name by which the template calls back when the spinner's tween ends.
  fields.Method("OnTweenOver", [this] { OnTweenOver(); });
}

void RouletteView::OnShowWindow(const WindowContext& /*context*/) {
  freeSpinBtn->OnClick([this] { SpinWheel(); });
  // The spin is started from the offer's callback, by the same SpinWheel as the free one.
  videoBtn->OnClick(
      [this] { VideoHelper::PlayVideoAd([this](auto&&...) { SpinWheel(); }, {}, ShowAdPlace::Ad_Roulette_VideoSpin); });
  videoClaimBtn->OnClick([this] {
    CommonButton::VideoBtnClick([this] { SendReward(kOfferMultiplier); }, ShowAdPlace::Ad_Roulette_VideoClaim);
  });
  normalClaimBtn->OnClick([this] { OnNormalClaimBtnClick(); });
  // Closing the panel also claims the prize, at its single value.
  closeClaimPanelBtn->OnClick([this] { OnNormalClaimBtnClick(); });
  goldbarBtn->OnClick([this] { OnGoldbarBtnClick(); });
  closeBtn->OnClick([this] { OnCloseBtnClick(); });

  // Must precede UpdateView, or the counts and buttons would still show the last day's state.
  GeneralRewardManager::Instance().UpdateRouletteCheckpoints();
  UpdateView();
  progressGoldBarHalo->PlayForward();
}

void RouletteView::UpdateView() {
  // Read again on each redraw; the prize is later held back and paid with this same figure, so it
  // matches the text on the slot.
  secondRev = InstanceManager::BuildingManager().GetAllBuildingIncome(1);
  UpdateSlots();
  SetUILocalize(generalHint, kSpinsKey, SpinsToday(), GeneralRewardManager::MaxDailyRouletteCount);
  UpdateBonus();

  const bool canSpin = GeneralRewardManager::Instance().AllowDailyRouletteSpin();
  // The day's first spin is free, and the later ones go through the video button until the limit
  // is reached.
  freeSpinBtn->SetActive(canSpin && SpinsToday() == 0);
  videoBtn->SetActive(canSpin && SpinsToday() > 0);
  tomorrowHint->SetActive(!canSpin);
}

void RouletteView::UpdateSlots() {
  const auto& rows = AutoCsvReaderManager::Instance().RouletteConfigCSVAutoModelList();
  for (size_t index = 0; index < rows.size(); ++index) {
    // Draws only the slots that are still empty. Prizes already drawn stay as they are across
    // redraws, so the player gets what the wheel showed; after a claim the list is empty and each
    // slot is drawn again.
    if (index == finalRewards.size()) finalRewards.push_back(GenerateRwdData(rows[index]));
    const RewardRow reward = finalRewards[index].Reward();
    Sprite& slot = *rewardSlots.at(index);
    slot.SetSpriteName(reward.Icon());
    slot.Object().Children().at(0)->Get<Label>().SetText(reward.AmountText(secondRev));
  }
}

void RouletteView::UpdateBonus() {
  SetUILocalize(progressHint, kBonusKey, kBonusSpins);
  auto& bounce = goldbarBtn->Get<TweenPosition>();
  // Puts the button back in its place, as disabling the tween alone would leave it wherever the
  // bounce had taken it.
  if (!IsBonusDue()) bounce.ResetToBeginning();
  bounce.SetEnabled(IsBonusDue());
  goldbarLabel->SetText(std::to_string(kBonusGoldBricks));
  goldbarClaimed->SetActive(CommonDataHandler::Instance().DailyRouletteBonus());
  // The day allows more spins than there are dots: after 5 spins the bar still shows 3.
  dotProgress->SetProgress(std::min(SpinsToday(), kBonusSpins));
}

void RouletteView::SpinWheel() {
  // A finger that came down before the wheel stopped still taps when the claim panel is up.
  if (isTweenAnimPlaying || unclaimed.IsPending()) return;
  PlayClick();
  SoundManager::Instance().PlayOneShot(AudioClipType::RouletteSpin);
  // A draw beyond the table's chances names no slot, and goes to the first.
  finalIndex = std::max(GeneralRewardManager::Instance().GetRandomRouletteReward(), 0);
  // Blocks a second spin until OnTweenOver; from then on the pending prize blocks it.
  isTweenAnimPlaying = true;
  // The wheel stops short of the full turns by the slot's angle: slot 0 ends at 2520 degrees, slot
  // 2 at 2520 - 120 = 2400, which is six turns and 240 degrees.
  spinner->Run(0, static_cast<float>(kSpinDegrees - kSlotDegrees * finalIndex), spinner->duration);
  lights->Play("Spin");
}

void RouletteView::OnTweenOver() {
  isTweenAnimPlaying = false;
  // The spin is counted when the wheel stops, not when it starts.
  GeneralRewardManager::Instance().SetRouletteCheckpoint();
  // From here the prize is owed, so it is not lost if the player quits with the panel open.
  unclaimed = Prize().HoldBack(secondRev);
  lights->Play("Win");
  lights->PlayQueued("Idle");
  // A card box cannot be doubled, since Pay opens one box whatever the multiplier, so no doubling
  // is offered for it.
  OpenClaimPanel(Prize().category != RewardCategory::CardBox);
}

// With doubling, the panel shows the video button and a close button; without it, the plain claim
// button alone.
void RouletteView::OpenClaimPanel(bool allowDouble) {
  claimPanelMask->SetActive(true);
  claimPanelContent->SetActive(true);
  videoClaimBtn->SetActive(allowDouble);
  closeClaimPanelBtn->SetActive(allowDouble);
  normalClaimBtn->SetActive(!allowDouble);
  claimRwdSprite->SetSpriteName(Prize().Icon());
  claimRwdLabel->SetText(Prize().Caption(secondRev));
  SetUILocalize(videoClaimMultiplier, kDoubledClaimKey, kOfferMultiplier);
  halo->PlayForward();
}

void RouletteView::CloseClaimPanel() {
  claimPanelMask->SetActive(false);
  claimPanelContent->SetActive(false);
  halo->SetEnabled(false);
  // UpdateView fills only missing slots, so clearing the list is what brings new prizes to the
  // wheel.
  finalRewards.clear();
  UpdateView();
}

void RouletteView::SendReward(int multiplier) {
  // Ends the debt before the payment; otherwise the held prize would be credited as well.
  // CloseClaimPanel comes last because it clears the list that Prize reads.
  unclaimed.Dismiss();
  Prize().Pay(secondRev, multiplier);
  CloseClaimPanel();
}

void RouletteView::OnNormalClaimBtnClick() {
  PlayClick();
  SendReward(1);
}

void RouletteView::OnGoldbarBtnClick() {
  // The button stays visible when no bonus is due, so a tap has to be checked here.
  if (!IsBonusDue()) return;
  PlayClick();
  // Sets the claimed state that IsBonusDue and the UpdateView below read.
  GeneralRewardManager::Instance().ClaimRouletteBonus();
  CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(kBonusGoldBricks));
  UpdateView();
}

void RouletteView::OnCloseBtnClick() {
  spinner->SetEnabled(false);  // A spin that ended while the window fades out would count, with no prize to take.
  // Settles a prize still waiting in the claim panel.
  unclaimed.Pay();
  GameUIUtils::CloseWindow(WindowID::RouletteView);
  PlayClick();
  progressGoldBarHalo->SetEnabled(false);
}

}  // namespace seafront
