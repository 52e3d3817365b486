/*
 * Offers cash when a purchase cannot be paid for. Showing the window works out the bonus and keeps
 * it in `bonusCash`; GrantBonus, handed to the video button's helper as its callback, later pays
 * out that stored amount and closes the window.
 */
#include "screens/buildings/CashShortageView.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "services/offers/ShowAdPlace.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {
namespace {

constexpr double kBonusIncomeSeconds = 120;

}  // namespace

void CashShortageView::Bind(Fields& fields) {
  fields.Required("_TitleTxt", titleTxt);
  fields.Required("_HintTxt1", hintTxt1);
  fields.Required("_HintTxt2", hintTxt2);
  fields.Required("_CashNumTxt", cashNumTxt);
  fields.Required("_VideoBtn", videoBtn);
  fields.Required("_GoToDoubleBtn", goToDoubleBtn);
  fields.Required("_CloseBtn", closeBtn);
}

void CashShortageView::OnShowWindow(const WindowContext& /*context*/) {
  videoBtn->OnClick([this] { CommonButton::VideoBtnClick([this] { GrantBonus(); }, ShowAdPlace::Ad_Cash_Shortage); });
  goToDoubleBtn->OnClick([] {
    // This window closes before the next one is shown, so the two do not stack.
    GameUIUtils::CloseWindow(WindowID::CashShortageView);
    GameUIUtils::ShowWindow(WindowID::VIPPublicizeView);
  });
  closeBtn->OnClick(Closer());
  // The income of all buildings over 120 seconds, taken once here so that label and payout agree.
  bonusCash = InstanceManager::BuildingManager().GetAllBuildingIncome(kBonusIncomeSeconds);
  cashNumTxt->SetText(bonusCash.ToString());
}

void CashShortageView::GrantBonus() const {
  CommonButton::ReceiveCurrency(ItemType::Cash, bonusCash, {}, false);
  GameUIUtils::CloseWindow(WindowID::CashShortageView);
}

}  // namespace seafront
