/*
 * Shows one cash box of the shop and lets a tap use or buy it. InitItem has to come first, as it
 * stores the id, price and payout that the other steps read. Messages and successful taps both end
 * in UpdateBtnState, which works out the whole button state again from ShopManager and the wallet.
 */
#include "services/shop/CashBoxItem.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "platform/input/Collider.h"
#include "platform/templates/Fields.h"
#include "services/shop/ShopManager.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/PriceButton.h"

namespace seafront {

void CashBoxItem::InitItem(const CashBoxConfigModel& box) {
  configModel = box;
  // Worked out once and kept. The label shows this amount and UseCashBox pays the same one, even
  // if the income has changed in between.
  cash = InstanceManager::BuildingManager().GetCashBoxncome(box.CashBenefitTime);
  goldNumLabel->SetText(cash.ToString());
  goodSprite->SetSpriteName(box.CashResource);
  SetUILocalize(timeLabel, box.CashName);
  UpdateBtnState();
}

void CashBoxItem::Bind(Fields& fields) {
  fields.Required("_GoldNumLabel", goldNumLabel);
  fields.Required("_GoodSprite", goodSprite);
  fields.Required("_TimeLabel", timeLabel);
  fields.Required("_PriceLabel", priceLabel);
  fields.Required("_BuyBtn", buyBtn);
  fields.Required("_UseBtn", useBtn);
  fields.Required("_BoxNumLabel", boxNumLabel);
}

void CashBoxItem::OnComponentAwake() {
  Object().OnClick([this] { OnClick(); });
}

std::vector<MessageName> CashBoxItem::AddMessage() {
  return {MessageName::GoldBrickChangeAction, MessageName::OnePackageBuySuccess,
          MessageName::BuyLimitPackageSucessAction};
}

void CashBoxItem::UpdateBtnState() {
  const ShopManager& shop = InstanceManager::ShopManager();
  const bool owned = shop.IsCanShowUseBtn(configModel.CashBoxId);
  const bool enough = GameDataManager::Instance().CurrencyIsEnough(ItemType::GoldBrick, configModel.CashPrice);
  useBtn->SetActive(owned);
  buyBtn->Object().SetActive(!owned);
  // With no box owned and too few bricks the entry takes no taps. At a price of 300 and 200 bricks
  // it is off; owning one box turns it on whatever the price.
  Object().Get<Collider>().SetEnabled(owned || enough);
  if (owned) {
    boxNumLabel->SetText(shop.GetUseNum(configModel.CashBoxId));
  } else {
    PriceButton::Show(*buyBtn, *priceLabel, configModel.CashPrice, enough);
  }
}

void CashBoxItem::OnClick() {
  ShopManager& shop = InstanceManager::ShopManager();
  // Owned boxes go first: with two of them, two taps use them up and the third tries to buy.
  if (shop.IsCanShowUseBtn(configModel.CashBoxId)) {
    shop.UseCashBox(configModel.CashBoxId, cash);
  } else if (!shop.BuyCashBox(configModel.CashBoxId, configModel.CashPrice)) {
    // A refused purchase has changed nothing, so there is nothing to refresh.
    return;
  }
  UpdateBtnState();
}

}  // namespace seafront
