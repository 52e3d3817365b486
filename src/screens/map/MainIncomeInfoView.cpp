/*
 * Shows three incomes per minute. Building and toll income are drawn once, when the window is
 * created, while parking income is redrawn at intervals by OnWindowUpdate.
 */
#include "screens/map/MainIncomeInfoView.h"

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "core/numbers/BigNumber.h"
#include "core/time/GameTimeManager.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"

namespace seafront {
namespace {

// The span handed to GetAllBuildingIncome, which makes its result a figure per minute.
constexpr double kIncomeSeconds = 60;

void ShowPerMinute(Label& label, const BigNumber& income) {
  SetUILocalize(label, UILocalizeKey::INCOME_INFO, income.ToString());
}

}  // namespace

void MainIncomeInfoView::Bind(Fields& fields) {
  fields.Required("_BuildingIncomeLabel", buildingIncomeLabel);
  fields.Required("_TollIncomeLabel", tollIncomeLabel);
  fields.Required("_ParkingIncomeLabel", parkingIncomeLabel);
}

void MainIncomeInfoView::OnCreatWindow() {
  ShowPerMinute(*buildingIncomeLabel, InstanceManager::BuildingManager().GetAllBuildingIncome(kIncomeSeconds));
  ShowPerMinute(*tollIncomeLabel, InstanceManager::TollStationManager().GetProfitForMinutes());
  ShowParkingIncome();
}

void MainIncomeInfoView::OnWindowUpdate() {
  // The gap must exceed FIX_UPDATE_TIME, not just reach it: were it 5, a figure drawn at second
  // 100 would be redrawn at 106.
  if (GameTimeManager::Instance().CurrentUtcSeconds() - lastShowTime > FIX_UPDATE_TIME) ShowParkingIncome();
}

void MainIncomeInfoView::ShowParkingIncome() {
  // Stamped here rather than in the caller, so the first drawing at creation starts the interval
  // too.
  lastShowTime = GameTimeManager::Instance().CurrentUtcSeconds();
  ShowPerMinute(*parkingIncomeLabel, InstanceManager::HotelManager().GetProfitPerMinutes());
}

}  // namespace seafront
