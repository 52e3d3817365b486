/*
 * Shows a card box in the shop with its price or the number that can be opened, and opens the
 * choice window for it on a tap. The price and the click handlers are set once at init.
 * UpdateBtnShow works out the rest from the free draw and the stock, and runs again on messages
 * after which either may differ.
 */
#include "features/toys/boxes/ChestBoxItemComponent.h"

#include "core/base/InstanceManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/boxes/NewToyChoiceView.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void ChestBoxItemComponent::Bind(Fields& fields) {
  fields.Required("_ParentGo", parentGo);
  // A template may lack this node, so UpdateBtnShow tests the reference before it uses it.
  fields.Optional("_VideoGo", videoGo);
  fields.Required("_Box_CommonGo", priceGo);
  fields.Required("_OpenGo", openGo);
  fields.Required("_OpenCountGo", openCountGo);
  fields.Required("_PriceUILabel", priceLabel);
  fields.Required("_OpenCountUILabel", openCountLabel);
  fields.Required("_ChestBoxType", chestBoxType);
}

void ChestBoxItemComponent::OnComponentInit() {
  priceLabel->SetText(Format("{0}", CardBoxOpener::Row(chestBoxType).ChestPrice));
  // The cast relies on both enums giving a box the same number.
  const auto offerBox = [type = static_cast<NewToyChoiceType>(chestBoxType)] {
    GameUIUtils::ShowWindow(WindowID::NewToyChoiceView, NewToyChoiceContext(type));
  };
  parentGo->OnClick(offerBox);
  if (chestBoxType != ChestBoxType::CommonTpye) openCountGo->OnClick(offerBox);
  UpdateBtnShow();
}

std::vector<MessageName> ChestBoxItemComponent::AddMessage() {
  return {MessageName::FreeWatchVideoChoiceToySucccessAction, MessageName::OnWindowClose,
          MessageName::CardBoxAmountChangeAction};
}

void ChestBoxItemComponent::HandleMessage(const MessageBody& body) {
  // The name is tested first, so a window id is read only from a close message; the other two
  // messages refresh without a further test.
  if (body.name != MessageName::OnWindowClose || body.Get<WindowID>(0) == WindowID::NewPackageSuccess) UpdateBtnShow();
}

void ChestBoxItemComponent::UpdateBtnShow() {
  const bool isFree = CardBoxOpener::IsFree(chestBoxType);
  const int stock = InstanceManager::CardBoxManager().GetEnableUseCountByType(static_cast<int>(chestBoxType));
  // A free draw counts as one more box: with a stock of 2 the label reads 3, and both the price
  // and openGo are hidden.
  const int available = stock + (isFree ? 1 : 0);
  if (videoGo) videoGo->SetActive(isFree);
  openGo->SetActive(!isFree && stock > 0);
  priceGo->SetActive(available <= 0);
  openCountGo->SetActive(available > 0);
  openCountLabel->SetText(Format("{0}", available));
}

}  // namespace seafront
