#include "screens/map/MainIncomeInfoView.h"


//INC

namespace seafront {
namespace {

constexpr double kIncomeSeconds = 60;

void ShowPerMinute(Label& label, const BigNumber& income) {
  SetUILocalize(label, "Assets/Resources/Component/CommonView/CommonCurrency_0", income.ToString());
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
  if (GameTimeManager::Instance().CurrentUtcSeconds() - lastShowTime > FIX_UPDATE_TIME) ShowParkingIncome();
}

void MainIncomeInfoView::ShowParkingIncome() {
  lastShowTime = GameTimeManager::Instance().CurrentUtcSeconds();
  ShowPerMinute(*parkingIncomeLabel, InstanceManager::HotelManager().GetProfitPerMinutes());
}

}  // namespace seafront
