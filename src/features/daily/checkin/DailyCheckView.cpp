/*
 * Draws the seven cards of the check-in and pays a claim for today or for the first missed day.
 * UpdateView reads the slots from GeneralRewardManager and the save, and the buttons then act on
 * the today and firstMissedDay it stored. A claim is recorded, paid and redrawn in that order, and
 * the window closes itself when nothing is left to open it for. Each way of closing leads to the
 * daily gift.
 */
#include "features/daily/checkin/DailyCheckView.h"

#include "city/buildings/BuildingManager.h"
#include "config/AutoCsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/daily/GeneralRewardManager.h"
#include "features/daily/RewardRow.h"
#include "platform/base/Error.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {
namespace {

constexpr std::string_view kDayKey = "Assets/Resources/Windows/DailyCheckView_Label";
constexpr std::string_view kTodayKey = "Assets/Resources/Windows/DailyCheckView_Label2";
constexpr std::string_view kMissedDayKey = "Assets/Resources/Windows/DailyCheckView_Hint";
constexpr std::string_view kMakeUpKey = "Assets/Resources/Windows/DailyCheckView_BtnGetIt";
constexpr std::string_view kNothingMissedKey = "Assets/Resources/Windows/DailyCheckView_BtnAllSet";

// Days count from 0 here and from 1 in the message, so a table of five rows fails at day 5 with
// "day 6".
RewardRow RewardOfDay(int day) {
  const auto& rows = AutoCsvReaderManager::Instance().DailycheckConfigCSVAutoModelList();
  if (std::cmp_greater_equal(day, rows.size())) Raise("dailycheck_config has no row for day {}", day + 1);
  return RewardRow::Of(rows.at(day));
}

}  // namespace

void DailyCheckView::Bind(Fields& fields) {
  fields.Required("_VideoClaimHint", videoClaimHint);
  fields.Required("_VideoClaimLabel", videoClaimLabel);
  fields.Required("_VideoClaimBtn1", videoClaimBtn1);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_NormalClaimBtn1", normalClaimBtn1);
  fields.Required("_CenterHalo", centerHalo);
  fields.Required("_CheckItems", checkItems);
}

void DailyCheckView::OnShowWindow(const WindowContext& /*context*/) {
  closeBtn->OnClick([this] { CloseView(); });
  // The day is read at the tap, not when the handler is set, so it follows each UpdateView. An
  // empty firstMissedDay would make value() throw.
  videoClaimBtn1->Object().OnClick([this] { Claim(firstMissedDay.value()); });
  normalClaimBtn1->Object().OnClick([this] { Claim(today); });
  // Taken once per opening and before UpdateView, so the cash on the cards is the cash that
  // SendReward pays.
  secondRev = InstanceManager::BuildingManager().GetAllBuildingIncome(1);
  centerHalo->PlayForward();
  UpdateView();
}

void DailyCheckView::UpdateView() {
  // Both must be set before the loop, because ShowDay compares each day with today.
  today = GeneralRewardManager::Instance().GetDailyCheckToday();
  firstMissedDay = GeneralRewardManager::Instance().GetFirstMissedDay();
  const auto claimed = CommonDataHandler::Instance().DailyCheckRecords();
  for (int day = 0; day < GeneralRewardManager::kCheckInDays; ++day) ShowDay(day, claimed.at(day));

  SetBtnState(videoClaimBtn1, firstMissedDay.has_value());
  videoClaimHint->Object().SetActive(firstMissedDay.has_value());
  // Slots count from 0 and the player's days from 1: slot 2 reads as day 3.
  if (firstMissedDay) SetUILocalize(videoClaimHint, kMissedDayKey, *firstMissedDay + 1);
  SetUILocalize(videoClaimLabel, firstMissedDay ? kMakeUpKey : kNothingMissedKey);
  SetBtnState(normalClaimBtn1, !claimed.at(today));
}

void DailyCheckView::ShowDay(int day, bool isClaimed) {
  DailyCheckItem& item = *checkItems.at(day);
  const RewardRow reward = RewardOfDay(day);
  // Today's card has a text of its own with no number; the others show their day.
  day == today ? SetUILocalize(item.DayX(), kTodayKey) : SetUILocalize(item.DayX(), kDayKey, day + 1);
  item.Sprite()->SetSpriteName(reward.Icon());
  item.SetIsClaimed(isClaimed);
  item.SetIsToday(day == today);
  item.Value()->SetText(reward.AmountText(secondRev));
}

void DailyCheckView::Claim(int day) {
  auto& rewards = GeneralRewardManager::Instance();
  // Recorded before UpdateView, which reads the records again to mask the card and to find the
  // next missed day.
  rewards.SetDailyCheckCheckpoint(day, true);
  SendReward(day);
  UpdateView();
  // With another day still to claim the window stays open, so several missed days can be made up
  // one after another.
  if (!rewards.ShouldOpenDailyCheckView()) CloseView();
}

void DailyCheckView::SendReward(int day) const { RewardOfDay(day).Pay(secondRev); }

// Reached from the close button and from the last claim alike.
void DailyCheckView::CloseView() {
  centerHalo->SetEnabled(false);
  GameUIUtils::CloseWindow(WindowID::DailyCheckView);
  GameUIUtils::ShowWindow(WindowID::SubscriptionView);
}

}  // namespace seafront
