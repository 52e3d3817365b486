/*
 * Scrolls the shop to a section when its tab is tapped, and keeps two red dots up to date. The
 * taps use offsets stored by CaluculatePosition, so it must run again whenever the list's layout
 * changes; before its first run they are all 0. Messages drive the dots, one for card boxes and
 * free toys, the other for cash boxes.
 */
#include "services/shop/ShopBottomComponent.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/InstanceManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/templates/Fields.h"
#include "services/shop/ShopManager.h"
#include "ui/windows/WindowID.h"

namespace seafront {

void ShopBottomComponent::CaluculatePosition() {
  // The packs' title leaves the list when every pack is taken, keeping a place that the list no longer has.
  const auto top = std::ranges::find_if(titleGoArray, [](const Ref<Node>& title) { return title->ActiveSelf(); });
  const float topY = top != titleGoArray.end() ? (*top)->Position().y : 0;
  // With the first shown title at y = -100 and another at -500, the offsets are 0 and -400.
  // SetPosition turns the sign round and scrolls to 400.
  for (int i = 0; i < kSections; ++i) distanceFloat.at(i) = titleGoArray.at(i)->Position().y - topY;
}

void ShopBottomComponent::SetPosition(int index) { scrollView->ScrollTo(-distanceFloat.at(index)); }

void ShopBottomComponent::ShowPacksTab(bool shown) {
  Node& packsTab = *tabs.front();
  // Without a change the row isn't laid out again.
  if (packsTab.ActiveSelf() == shown) return;
  packsTab.SetActive(shown);
  tabRow->Reposition();
}

void ShopBottomComponent::Bind(Fields& fields) {
  // The field names count from 1, so tab 0 is _LeftGo_1 and tab 3 is _LeftGo_4.
  for (int i = 0; i < kSections; ++i) fields.Required(fmt::format("_LeftGo_{}", i + 1), tabs.at(i));
  fields.Required("_TabRow", tabRow);
  fields.Required("_TitleGoArray", titleGoArray);
  fields.Required("_ScrollView", scrollView);
  fields.Required("_RedNode", redNode);
  fields.Required("_CashBoxRedNode", cashBoxRedNode);
}

void ShopBottomComponent::OnComponentInit() {
  for (int i = 0; i < kSections; ++i) tabs.at(i)->OnClick([this, i] { SetPosition(i); });
  // Messages only tell of later changes, so both dots need a first state here.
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
      // Only the toy result window matters for this dot; other closing windows are ignored.
      if (body.Get<WindowID>(0) == WindowID::NewToyChoiceResultView) UpdateCardBoxDot();
      return;
    case MessageName::CheckToyBoxRedNode:
    case MessageName::BuySpecialPromotion: return UpdateCardBoxDot();
    // Takes the four messages about cash boxes and packs. A name newly added to AddMessage also
    // ends up here unless it gets a case of its own.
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
