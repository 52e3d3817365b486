/*
 * Presents one box type and opens it for a video, from stock or for GoldBrick. The texts come from
 * the box's config row, and ShowButtons leaves exactly one of the three buttons visible. Each
 * click handler first asks CardBoxOpener whether the box can be opened, then settles its own kind
 * of payment, and ends up in HandleBtnClick, which does the opening.
 */
#include "features/toys/boxes/NewToyChoiceCommonComponent.h"

#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Sprite.h"
#include "services/offers/ShowAdPlace.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/PriceButton.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {

void NewToyChoiceCommonComponent::Bind(Fields& fields) {
  fields.Required("_TopTitleUILabel", topTitleLabel);
  // These three labels may be missing from a template, so ShowContents tests each one before it
  // writes to it.
  fields.Optional("_EpicCardLeastLimitedUILabel", epicCardLeastLimitedLabel);
  fields.Optional("_LegendCardLeastLimitedUILabel", legendCardLeastLimitedLabel);
  fields.Optional("_ProbabilityUILabel", probabilityLabel);
  fields.Required("_PriceUILabel", priceLabel);
  fields.Required("_BtnGo", btnGo);
  fields.Required("_VideoGo", videoGo);
  fields.Required("_OPenGo", openGo);
  fields.Required("_ChestBoxType", chestBoxType);
}

void NewToyChoiceCommonComponent::OnComponentAwake() {
  ShowContents();
  ShowButtons();
  btnGo->OnClick([this] { BtnOnClick(); });
  openGo->OnClick([this] { OpenBtnOnClick(); });
  videoGo->OnClick([this] { VideoBtnOnClick(); });
}

void NewToyChoiceCommonComponent::ShowContents() {
  const ChestConfigModel& chest = CardBoxOpener::Row(chestBoxType);
  // A promise of zero copies hides its label instead of showing a guarantee of nothing.
  const auto showPromise = [](Label& label, const std::string& key, int copies) {
    label.Object().SetActive(copies > 0);
    if (copies > 0) SetUILocalize(label, key, copies);
  };
  SetUILocalize(topTitleLabel, "Assets/Resources/Window/TotalCards", chest.ChestCardNum);
  if (epicCardLeastLimitedLabel) {
    // A common box with no epic promise uses this label for its card total: with ChestCardNum at
    // 10 and EpicCardLeastLimited at 0 the text gets 10, where another box type would hide the
    // label.
    if (chest.EpicCardLeastLimited <= 0 && chestBoxType == ChestBoxType::CommonTpye) {
      SetUILocalize(epicCardLeastLimitedLabel, chest.LeastCardText1, chest.ChestCardNum);
    } else {
      showPromise(*epicCardLeastLimitedLabel, chest.LeastCardText1, chest.EpicCardLeastLimited);
    }
  }
  if (legendCardLeastLimitedLabel) {
    showPromise(*legendCardLeastLimitedLabel, chest.LeastCardText2, chest.LegendCardLeastLimited);
  }
  if (probabilityLabel) {
    probabilityLabel->Object().SetActive(true);
    SetUILocalize(probabilityLabel, chest.ChanceTextShow);
  }
}

void NewToyChoiceCommonComponent::ShowButtons() {
  const bool isFree = CardBoxOpener::IsFree(chestBoxType);
  const bool inStock = InstanceManager::CardBoxManager().GetEnableUseCountByType(static_cast<int>(chestBoxType)) > 0;
  // The free draw goes before the stock, and the stock before the price: a box that is free and
  // also in stock shows only the video button.
  videoGo->SetActive(isFree);
  openGo->SetActive(!isFree && inStock);
  btnGo->SetActive(!isFree && !inStock);

  const int price = CardBoxOpener::Row(chestBoxType).ChestPrice;
  PriceButton::Show(btnGo->Get<Sprite>(), *priceLabel, price,
                    GameDataManager::Instance().CurrencyIsEnough(ItemType::GoldBrick, price));
}

void NewToyChoiceCommonComponent::BtnOnClick() {
  if (!CardBoxOpener::CanOpen(chestBoxType)) return;
  const int price = CardBoxOpener::Row(chestBoxType).ChestPrice;
  // GoodsChange makes the payment and reports whether it went through; on false the box stays
  // closed.
  if (GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, price, false)) HandleBtnClick();
}

void NewToyChoiceCommonComponent::OpenBtnOnClick() {
  if (!CardBoxOpener::CanOpen(chestBoxType)) return;
  // The box leaves the stock before it is opened, and the message goes out last, so listeners that
  // count the stock again find the new number.
  InstanceManager::CardBoxManager().UseCardBox(static_cast<int>(chestBoxType), 1);
  HandleBtnClick();
  MessageManager::Instance().SendMessage(MessageName::CardBoxAmountChangeAction);
}

void NewToyChoiceCommonComponent::VideoBtnOnClick() {
  if (!CardBoxOpener::CanOpen(chestBoxType)) return;
  // The free draw is used up when this callback runs and not at the tap. The message follows
  // ChiocFreeProp because its listeners ask again whether the box is free. The callback uses this
  // component, which must still exist by then.
  const auto onGranted = [this] {
    InstanceManager::ToyFreeRewardManager().ChiocFreeProp();
    MessageManager::Instance().SendMessage(MessageName::FreeWatchVideoChoiceToySucccessAction);
    HandleBtnClick();
  };
  CommonButton::VideoBtnClick(onGranted, ShowAdPlace::Ad_Free_Gashapon_Machine);
}

void NewToyChoiceCommonComponent::HandleBtnClick() { CardBoxOpener::Open(chestBoxType); }

}  // namespace seafront
