/*
 * Keeps one poster of a numbered row in step with the saved city id. The row is redrawn at init
 * and again for the messages asked for in AddMessage, whatever they carry.
 */
#include "city/map/BillboardComponent.h"

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/ManagerWindowContextData.h"
#include "ui/windows/WindowID.h"

namespace seafront {

void BillboardComponent::Bind(Fields& fields) {
  fields.Required("_ClickGo", clickGo);
  fields.Required("_Billboards", billboards);
}

void BillboardComponent::OnComponentInit() {
  clickGo->OnClick([] {
    // Until the guide is complete, a tap does nothing.
    if (!InstanceManager::GuideManager().IsGuideComplete()) return;
    GameUIUtils::ShowWindow(WindowID::ManagerView, ManagerWindowContextData(ManagerPanelType::Market));
  });
  Refresh();
}

std::vector<MessageName> BillboardComponent::AddMessage() {
  return {MessageName::UnlockNewCityAction, MessageName::BuyNewBlockAction, MessageName::ResetAction};
}

void BillboardComponent::Refresh() {
  const int current = CommonDataHandler::Instance().CurrentCityId();
  // Posters count from 1 in list order: city 2 shows the second entry and hides the rest. A city
  // id beyond the list hides them all.
  for (int city = 1; const Ref<Node>& billboard : billboards) billboard->SetActive(city++ == current);
}

}  // namespace seafront
