/*
 * Wires the bar's feature buttons to their windows and keeps three dots and the reset level
 * current. Bind must fill the references before OnComponentInit uses them. Init draws each
 * indicator once, and HandleMessage then redraws just those a message can have changed, reading
 * the managers afresh each time and storing nothing here.
 */
#include "screens/main/MainViewBottomComponent.h"

#include <string>

#include "city/hotel/HotelManager.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "platform/templates/Fields.h"
#include "screens/main/WindowOpener.h"
#include "screens/reset/ResetManager.h"
#include "ui/windows/ManagerWindowContextData.h"

namespace seafront {

void MainViewBottomComponent::Bind(Fields& fields) {
  fields.Required("_CollectBtn", collectBtn);
  fields.Required("_ManagerBtn", managerBtn);
  fields.Required("_VideoBtn", videoBtn);
  fields.Required("_SettingBtn", settingBtn);
  fields.Required("_MapBtn", mapBtn);
  fields.Required("_EggFrenzyBtn", eggFrenzyBtn);
  fields.Required("_RouletteBtn", rouletteBtn);
  fields.Required("_ResetLevelLabel", resetLevelLabel);
  fields.Required("_ToyRedDot", toyRedDot);
  fields.Required("_MapRedDot", mapRedDot);
  fields.Required("_ManagerRedDot", managerRedDot);
}

void MainViewBottomComponent::OnComponentInit() {
  collectBtn->OnClick(WindowOpener(WindowID::ToyNewView));
  // The context is built once, when the button is wired, and the listener keeps it for later
  // presses; it makes the manager window open on its Stats panel.
  managerBtn->OnClick(
      WindowOpener(WindowID::ManagerView, std::make_shared<ManagerWindowContextData>(ManagerPanelType::Stats)));
  videoBtn->OnClick(WindowOpener(WindowID::VIPPublicizeView));
  settingBtn->OnClick(WindowOpener(WindowID::SettingView));
  mapBtn->OnClick(WindowOpener(WindowID::ResetCityView));
  eggFrenzyBtn->OnClick(WindowOpener(WindowID::EggFrenzyView));
  rouletteBtn->OnClick(WindowOpener(WindowID::RouletteView));

  // Messages report only later changes, so the first state has to be read here.
  RefreshToyDot();
  RefreshResetDot();
  RefreshManagerDot();
  RefreshResetLevel();
}

std::vector<MessageName> MainViewBottomComponent::AddMessage() {
  using enum MessageName;
  return {CashChangeAction,   UserTypeChangeAction, OnWindowClose, CarMovingToParkingAction, UpgradeHotelSuccessAction,
          CarLeaveCityAction, UpgradeQueueAction,   ResetAction,   UnlockNewBuildingAction};
}

void MainViewBottomComponent::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::UnlockNewBuildingAction:
    case MessageName::UpgradeQueueAction:
    case MessageName::CarMovingToParkingAction:
    case MessageName::UpgradeHotelSuccessAction:
    case MessageName::CarLeaveCityAction: RefreshManagerDot(); break;
    // A reset changes the level shown, and the hotel state behind the manager dot is read again
    // with it.
    case MessageName::ResetAction:
      RefreshResetLevel();
      RefreshManagerDot();
      break;
    case MessageName::OnWindowClose:
      // The argument is read as a window id only inside this case. Closing the toy window or the
      // shop redraws the toy dot; closing another window leaves it alone.
      if (const auto id = body.Get<WindowID>(0); id == WindowID::ToyNewView || id == WindowID::ShopView)
        RefreshToyDot();
      break;
    case MessageName::CashChangeAction: RefreshResetDot(); break;
    default: break;
  }
}

void MainViewBottomComponent::RefreshToyDot() {
  toyRedDot->SetActive(InstanceManager::ToyManager().IsShowToyRedNode());
}

// The dot on the map button follows the reset manager, in keeping with the button, which opens
// ResetCityView.
void MainViewBottomComponent::RefreshResetDot() {
  mapRedDot->SetActive(InstanceManager::ResetManager().IsShowRedPoint());
}

// The hotel manager alone decides this dot, and StatisticsComponent uses the same test for its
// hotel rooms tip, so the two agree.
void MainViewBottomComponent::RefreshManagerDot() {
  managerRedDot->SetActive(InstanceManager::HotelManager().IsShowRedNode());
}

void MainViewBottomComponent::RefreshResetLevel() {
  resetLevelLabel->SetText(std::to_string(InstanceManager::ResetManager().CurrentLevel()));
}

}  // namespace seafront
