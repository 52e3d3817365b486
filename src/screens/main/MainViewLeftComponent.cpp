/*
 * Opens the left column's windows and keeps one dot on the shop button. The dot is drawn at init
 * and again after purchases, cash box use or the closing of the shop, each time from the managers'
 * present state.
 */
#include "screens/main/MainViewLeftComponent.h"

#include "core/base/InstanceManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/templates/Fields.h"
#include "screens/main/WindowOpener.h"
#include "screens/tutorial/GuideManager.h"
#include "services/shop/ShopManager.h"

namespace seafront {

void MainViewLeftComponent::Bind(Fields& fields) {
  fields.Required("_ShopBtn", shopBtn);
  fields.Required("_OfflineManagerBtn", offlineManagerBtn);
  fields.Required("_SubscriptionBtn", subscriptionBtn);
  fields.Required("_ShopRedDot", shopRedDot);
  fields.Required("_Grid", grid);
}

void MainViewLeftComponent::OnComponentInit() {
  shopBtn->OnClick(WindowOpener(WindowID::ShopView));
  offlineManagerBtn->OnClick(WindowOpener(WindowID::GeneralManagerView));
  subscriptionBtn->OnClick(WindowOpener(WindowID::SubscriptionView));
  RefreshShopDot();
  // The grid is laid out again here only once the guide is complete; before that the column keeps
  // the template's layout.
  if (InstanceManager::GuideManager().IsGuideComplete()) grid->Reposition();
}

std::vector<MessageName> MainViewLeftComponent::AddMessage() {
  using enum MessageName;
  return {UseCashBoxAction, BuyCashBoxAction, OnePackageBuySuccess, OnWindowClose};
}

void MainViewLeftComponent::HandleMessage(const MessageBody& body) {
  // The name is tested first, so the window id is read only from OnWindowClose. The other three
  // messages always refresh the dot.
  if (body.name != MessageName::OnWindowClose || body.Get<WindowID>(0) == WindowID::ShopView) RefreshShopDot();
}

void MainViewLeftComponent::RefreshShopDot() {
  // One reason is enough to light the dot, so it goes out only when all three are gone.
  shopRedDot->SetActive(InstanceManager::ShopManager().IsShowRedNote() ||
                        InstanceManager::CardBoxManager().IsExistEnableUseBox() ||
                        InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp());
}

}  // namespace seafront
