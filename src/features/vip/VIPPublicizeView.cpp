/*
 * Runs the campaign's window, which has two parts drawn separately. InitView draws the bonus
 * ladder, on opening and after a bonus is claimed; UpdateView draws the texts and the time left,
 * once a second and after each offer. A granted offer goes to the manager's FireBuff first and
 * then, if the day still allows it, to ClaimVIPBonus. Both the amounts shown and the bonus paid
 * are worked out from secondRev, which InitView renews.
 */
#include "features/vip/VIPPublicizeView.h"

#include "city/buildings/BuildingManager.h"
#include "config/AutoCsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/daily/GeneralRewardManager.h"
#include "features/daily/RewardRow.h"
#include "features/vip/VIPPublicizeManager.h"
#include "platform/templates/Fields.h"
#include "services/offers/ShowAdPlace.h"
#include "services/offers/VideoHelper.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/rewards/CommonButton.h"

namespace seafront::inline VIPPublicize {
namespace {

// The order of the rows is the order of the rungs: it matches rows to slots, and the day's count
// is an index into it.
const auto& LadderRows() { return AutoCsvReaderManager::Instance().VippublicizeConfigCSVAutoModelList(); }

}  // namespace

void VIPPublicizeView::Bind(Fields& fields) {
  fields.Required("_CloseGo", closeGo);
  fields.Required("_NoAdsBtn", noAdsBtn);
  fields.Required("_WatchVideoGo", watchVideoGo);
  fields.Required("_VIPDescUILabel", vipDescUILabel);
  fields.Required("_TotalTimeUILabel", totalTimeUILabel);
  fields.Required("_ProgressLastTimeGo", progressLastTimeGo);
  fields.Required("_ProgressUISprite", progressUISprite);
  fields.Required("_PBBonus", pbBonus);
  fields.Required("_BonusBigPrizeLabel", bonusBigPrizeLabel);
  fields.Required("_BonusBigPrizeSprite", bonusBigPrizeSprite);
  fields.Required("_BonusBigPrizeHalo", bonusBigPrizeHalo);
  fields.Required("_BonusRewards", bonusRewards);
}

void VIPPublicizeView::OnShowWindow(const WindowContext& /*context*/) {
  closeGo->OnClick(OnCloseBtnClick);
  noAdsBtn->OnClick(OnNoAdsBtnClick);
  watchVideoGo->OnClick([this] { OnWatchVideoBtnClick(); });
  // Comes before InitView, which reads the day's count, so that the ladder shows whatever this
  // changes.
  GeneralRewardManager::Instance().UpdateVIPPublicizeCheckpoints();
  InitView();
  UpdateView();
  // Clears the calls of an earlier showing, so that opening the window again does not leave two
  // tickers running.
  CancelCalls();
  Repeat(1, 1, [this] { UpdateView(); });
}

void VIPPublicizeView::InitView() {
  secondRev = InstanceManager::BuildingManager().GetAllBuildingIncome(1);
  for (size_t rung = 0; const auto& row : LadderRows()) {
    Node& slot = *bonusRewards.at(rung++);
    // A negative category marks a rung without a reward. Its slot is hidden but still counted, so
    // the later rows keep their own slots. There must be at least as many slots as rows.
    slot.SetActive(row.category >= 0);
    if (row.category < 0) continue;
    const RewardRow reward = RewardRow::Of(row);
    const auto show = [&](Sprite& icon, Label& amount) {
      icon.SetSpriteName(reward.Icon());
      amount.SetText(reward.AmountText(secondRev));
    };
    show(slot.Children().at(0)->Get<Sprite>(), slot.Children().at(1)->Get<Label>());
    show(*bonusBigPrizeSprite, *bonusBigPrizeLabel);  // The last rung that holds anything stays.
  }
  bonusBigPrizeHalo->SetEnabled(true);
  pbBonus->SetProgress(CommonDataHandler::Instance().DailyVIPPublicizeCount());
}

void VIPPublicizeView::UpdateView() {
  const int maxSeconds = VIPPublicizeManager::MaxAddTime();
  const auto secondsLeft = static_cast<double>(InstanceManager::VIPPublicizeManager().CurrentLastTime());
  SetUILocalize(vipDescUILabel, UILocalizeKey::VipCompaignDesc, VIPPublicizeManager::MaxIncomeRewardMulti(),
                TimeUtils::GetTimeDay(VIPPublicizeManager::OnceAddTimeByVideo()));
  SetUILocalize(totalTimeUILabel, UILocalizeKey::VipCompaignTime, TimeUtils::GetTimeDay(maxSeconds));
  progressLastTimeGo->SetText(TimeUtils::GetTimeHour(secondsLeft, false));
  // With 1800 of 7200 seconds left, the bar is a quarter full. The test keeps a cap of 0 from
  // dividing by zero.
  progressUISprite->SetFillAmount(maxSeconds > 0 ? static_cast<float>(secondsLeft / maxSeconds) : 0);
}

void VIPPublicizeView::OnWatchVideoBtnClick() {
  const auto granted = [this] {
    VideoHelper::NoteFirstOffer();
    // Adds the time before UpdateView reads it, so the player sees the gain at once and not at the
    // next tick. The time is added whether or not a bonus follows.
    InstanceManager::VIPPublicizeManager().FireBuff();
    UpdateView();
    if (GeneralRewardManager::Instance().AllowVIPPublicizeBonus()) ClaimVIPBonus();
  };
  CommonButton::VideoBtnClick(granted, ShowAdPlace::Ad_Vip_Campaign);
}

void VIPPublicizeView::ClaimVIPBonus() {
  // The count picks the row, so with a count of 2 the third row is paid. The reward is read before
  // the checkpoint is set, so that a change of the count there cannot select another rung.
  const auto reward = RewardRow::Of(LadderRows().at(CommonDataHandler::Instance().DailyVIPPublicizeCount()));
  GeneralRewardManager::Instance().SetVIPPublicizeCheckpoint();
  InitView();
  // InitView has just renewed secondRev, so the payment follows the present income and not that of
  // when the window was opened.
  reward.Pay(secondRev);
}

void VIPPublicizeView::OnCloseBtnClick() { GameUIUtils::CloseWindow(WindowID::VIPPublicizeView); }

void VIPPublicizeView::OnNoAdsBtnClick() {
  // Closes this window first, so that the next one takes its place.
  OnCloseBtnClick();
  GameUIUtils::ShowWindow(WindowID::NoAdsView);
}

}  // namespace seafront::inline VIPPublicize
