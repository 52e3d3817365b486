#include "services/shop/ShopBottomComponent.h"

#include <fmt/core.h>

#include "core/base/InstanceManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/templates/Fields.h"
#include "services/shop/ShopManager.h"
#include "ui/windows/WindowID.h"

namespace seafront {

void ShopBottomComponent::CaluculatePosition() {
  for (int i = 0; i < kSections; ++i)
    distanceFloat.at(i) = titleGoArray.at(i)->Position().y - titleGoArray.at(0)->Position().y;
}

void ShopBottomComponent::SetPosition(int index) { scrollView->ScrollTo(-distanceFloat.at(index)); }

void ShopBottomComponent::Bind(Fields& fields) {
  for (int i = 0; i < kSections; ++i) fields.Required(fmt::format("_LeftGo_{}", i + 1), tabs.at(i));
  fields.Required("_TitleGoArray", titleGoArray);
  fields.Required("_ScrollView", scrollView);
  fields.Required("_RedNode", redNode);
  fields.Required("_CashBoxRedNode", cashBoxRedNode);
}

void ShopBottomComponent::OnComponentInit() {
  for (int i = 0; i < kSections; ++i) tabs.at(i)->OnClick([this, i] { SetPosition(i); });
  UpdateCardBoxDot();
  UpdateCashBoxDot();
}

std::vector<MessageName> ShopBottomComponent::AddMessage() {
  using enum MessageName;
  return {CheckToyBoxRedNode,   BuySpecialPromotion,        OnWindowClose, UseCashBoxAction, BuyCashBoxAction,
          OnePackageBuySuccess, BuyLimitPackageSucessAction};
}

void ShopBottomComponent::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::OnWindowClose:
      if (body.Get<WindowID>(0) == WindowID::NewToyChoiceResultView) UpdateCardBoxDot();
      return;
    case MessageName::CheckToyBoxRedNode:
    case MessageName::BuySpecialPromotion: return UpdateCardBoxDot();
    default: return UpdateCashBoxDot();
  }
}

void ShopBottomComponent::UpdateCardBoxDot() {
  redNode->SetActive(InstanceManager::CardBoxManager().IsExistEnableUseBox() ||
                     InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp());
}

void ShopBottomComponent::UpdateCashBoxDot() {
  cashBoxRedNode->SetActive(InstanceManager::ShopManager().IsShowRedNote());
}

}  // namespace seafront
