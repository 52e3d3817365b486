/*
 * Works out the income for the player's absence and pays it a single time. OnShowWindow caps the
 * seconds away, asks the buildings for their income and arms plainIncome, which holds the
 * unmultiplied sum until the player chooses. The close, video and gold brick buttons all lead to
 * TakeIncome and differ in the factor they pass. TakeIncome drops the pending reward before it
 * pays, stamps the time, then closes the window and goes on to the daily check.
 */
#include "screens/offline/OfflineView.h"

#include <algorithm>

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/daily/GeneralRewardManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Numeric.h"
#include "platform/templates/Fields.h"
#include "services/offers/ShowAdPlace.h"
#include "services/offers/VideoHelper.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {
namespace {

constexpr Vec2 kOfflineInfoPosition{0, 666};

const BaseConfigModel& OfflineTuning() { return CsvReaderManager::Instance().BaseConfig(); }

// Both parts of the limit are in seconds, hence the toy's minutes times 60. With 28800 from the
// table and 30 toy minutes the limit is 30600, so 40000 seconds away count as 30600, while 5000
// stay 5000.
double PaidSecondsAway() {
  const double toySeconds = InstanceManager::ToyEffectManager().OpenDoorEffectValue() * 60;
  const int maxOfflieTime = Truncate(OfflineTuning().offline_reward_time_vip + toySeconds);
  return static_cast<double>(std::min<std::int64_t>(InstanceManager::CityManager().GetOfflineStamp(), maxOfflieTime));
}

// The last argument true adds; ResetManager::FireReset passes false to take cash away.
void AddCash(const BigNumber& cash) { GameDataManager::Instance().GoodsChange(ItemType::Cash, cash, true); }

}  // namespace

void OfflineView::Bind(Fields& fields) {
  fields.Required("_OfflineInfoGo", offlineInfoGo);
  fields.Required("_CloseBtn", closeBtns);
  fields.Required("_VideoBtn", videoBtn);
  fields.Required("_CostBtn", costBtn);
  fields.Required("_OfflineTimeLabel", offlineTimeLabel);
  fields.Required("_IncomeLabel", incomeLabel);
  fields.Required("_GoldCostLabel", goldCostLabel);
  fields.Required("_GlodTimesLabel", glodTimesLabel);
  fields.Required("_VideoTimesLabel", videoTimesLabel);
  fields.Required("_KeepOpenTimeLabel", keepOpenTimeLabel);
  fields.Required("_ManagerGo", managerGo);
  fields.Required("_HireBtn", hireBtn);
}

void OfflineView::OnShowWindow(const WindowContext& /*context*/) {
  for (const Ref<Node>& button : closeBtns) button->OnClick([this] { TakeIncome(1); });
  videoBtn->Object().OnClick([this] { OnVideoBtnClick(); });
  costBtn->Object().OnClick([this] { OnCostBtnClick(); });

  const double secondsAway = PaidSecondsAway();
  incomeCash = InstanceManager::BuildingManager().GetAllBuildingIncome(secondsAway);
  // The lambda holds its own copy of the sum, so the multiplication in TakeIncome cannot change
  // what it would pay.
  plainIncome = PendingReward([cash = incomeCash] { AddCash(cash); });
  ShowIncome(secondsAway);
}

void OfflineView::ShowIncome(double secondsAway) {
  const BaseConfigModel& tuning = OfflineTuning();
  incomeLabel->SetText(incomeCash.ToString());
  goldCostLabel->SetText(std::to_string(tuning.offline_reward_cost));
  SetUILocalize(videoTimesLabel, UILocalizeKey::OFFLINE_GET, tuning.offline_reward_multi);
  SetUILocalize(glodTimesLabel, UILocalizeKey::OFFLINE_GET, tuning.offline_reward_diamond_multi);
  offlineTimeLabel->SetText(TimeUtils::GetTimeHour(secondsAway, false));

  managerGo->SetActive(false);
  hireBtn->SetActive(false);
  offlineInfoGo->SetPosition(kOfflineInfoPosition);
  // This label shows the table's limit alone, without the toy's minutes that PaidSecondsAway adds.
  SetUILocalize(keepOpenTimeLabel, UILocalizeKey::OFFLINE_KEEP_TIME,
                tuning.offline_reward_time_vip / TimeUtils::Hour_To_Second);
  SetBtnState(costBtn, GameDataManager::Instance().CurrencyIsEnough(ItemType::GoldBrick, tuning.offline_reward_cost));
}

void OfflineView::OnVideoBtnClick() {
  const auto granted = [this] {
    VideoHelper::NoteFirstOffer();
    TakeIncome(OfflineTuning().offline_reward_multi);
  };
  CommonButton::VideoBtnClick(granted, ShowAdPlace::Ad_Off_line);
}

void OfflineView::OnCostBtnClick() {
  // TakeIncome only pays out; the price in gold bricks is handed to CommonBtnClick together with
  // this callback.
  const auto paid = [this] { TakeIncome(OfflineTuning().offline_reward_diamond_multi); };
  CommonButton::CommonBtnClick(ItemType::GoldBrick, OfflineTuning().offline_reward_cost, paid, {});
}

void OfflineView::TakeIncome(int rewardMulit) {
  // A second tap finds nothing pending and pays nothing, but still runs the closing steps below.
  // With 500 earned and a factor of 3, the plain 500 is dismissed first and 1500 is paid, not
  // 2000.
  if (plainIncome.IsPending()) {
    plainIncome.Dismiss();
    incomeCash.Times(rewardMulit);
    incomeLabel->SetText(incomeCash.ToString());
    AddCash(incomeCash);
    // Otherwise a run that ends in a crash would have the same absence paid again.
    CommonDataHandler::Instance().SetOfflineStamp(TimeUtils::GetCurrentUTSeconds());
  }
  GameUIUtils::CloseWindow(WindowID::OfflineView);
  MessageManager::Instance().SendMessage(MessageName::PlayCommonRewardAnimation);
  GeneralRewardManager::Instance().CheckAndOpenDailyCheckView();
}

}  // namespace seafront
