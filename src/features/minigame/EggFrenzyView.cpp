/*
 * Shows whether the egg game can be started and starts it. Each showing of the window wires the
 * buttons and calls UpdateView, which works out both limits afresh from the managers; the
 * countdown message repeats that while the window is open. Both ways to start end in StartGame,
 * which differs only in the quick start flag.
 */
#include "features/minigame/EggFrenzyView.h"

#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/daily/GeneralRewardManager.h"
#include "platform/templates/Fields.h"
#include "services/offers/ShowAdPlace.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/rewards/CommonButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr std::string_view kStartsLeftKey = "Assets/Resources/Windows/EggFrenzyView_Hint2";
constexpr int kSecondsBetweenStarts = 900;
constexpr int kDailyOfferStarts = 5;

}  // namespace

void EggFrenzyView::Bind(Fields& fields) {
  fields.Required("_StartBtnHint1", startBtnHint1);
  fields.Required("_StartBtnHint2", startBtnHint2);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_NormalStartBtn", normalStartBtn);
  fields.Required("_VideoStartBtn", videoStartBtn);
}

void EggFrenzyView::OnShowWindow(const WindowContext& /*context*/) {
  normalStartBtn->Object().OnClick(OnNormalStartBtnClick);
  videoStartBtn->Object().OnClick(OnVideoStartBtnClick);
  closeBtn->OnClick(OnCloseBtnClick);
  GeneralRewardManager::Instance().UpdateEggFrenzyCheckpoints();
  UpdateView();
}

void EggFrenzyView::UpdateView() {
  // A duration of 600 leaves 300, so the hint shows the wait and the button is held; from 900 on
  // nothing remains and the button opens.
  const auto remaining = kSecondsBetweenStarts - GeneralRewardManager::Instance().GetEggFrenzyNormalDuration();
  const bool isWaiting = remaining > 0;
  startBtnHint1->Object().SetActive(isWaiting);
  if (isWaiting) startBtnHint1->SetText(TimeUtils::GetTimeHour(static_cast<double>(remaining), false));
  SetBtnState(normalStartBtn, !isWaiting);

  // With 3 starts counted, 2 are left; at 5 the button turns off.
  const int startsLeft = kDailyOfferStarts - CommonDataHandler::Instance().EggFrenzyCount();
  SetBtnState(videoStartBtn, startsLeft > 0);
  SetUILocalize(startBtnHint2, kStartsLeftKey, startsLeft);
}

void EggFrenzyView::OnNormalStartBtnClick() {
  SoundManager::Instance().PlayOneShot(AudioClipType::ClickVideoBtn);
  StartGame(false);
}

void EggFrenzyView::OnVideoStartBtnClick() {
  // The click itself starts nothing here: StartGame is handed over as a callback for VideoBtnClick
  // to run.
  CommonButton::VideoBtnClick([] { StartGame(true); }, ShowAdPlace::Ad_EggFrenzy_QuickStart);
}

void EggFrenzyView::OnCloseBtnClick() { GameUIUtils::CloseWindow(WindowID::EggFrenzyView); }

void EggFrenzyView::StartGame(bool isQuickStart) {
  // The manager records the start before the game window opens.
  GeneralRewardManager::Instance().StartEggFrenzy(isQuickStart);
  GameUIUtils::CloseWindow(WindowID::EggFrenzyView);
  GameUIUtils::ShowWindow(WindowID::EggFrenzyGameView);
}

}  // namespace seafront
