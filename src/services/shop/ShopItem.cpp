/*
 * Shows one load of gold bricks with its picture, price and perhaps a tag, and hands the bricks
 * over on a tap. InitItem keeps a copy of the goods, from which the tap handler later takes the
 * amount.
 */
#include "services/shop/ShopItem.h"

#include "platform/templates/Fields.h"
#include "services/shop/ShopTexts.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {
namespace {

constexpr int kPopularTag = 2;
constexpr int kBestValueTag = 3;

}  // namespace

void ShopItem::InitItem(const ShopConfigModel& goods) {
  configModel = goods;
  goldNumLabel->SetText(Format("{0}", goods.GoodsNum));
  goodSprite->SetSpriteName(goods.GoodsSource);
  priceLabel->SetText(ShopTexts::Price(goods));
  // Hidden first, so an item filled again with untagged goods doesn't keep the old tag. A GoodsTag
  // other than 2 or 3 leaves it hidden.
  tagSprite->Object().SetActive(false);
  if (goods.GoodsTag == kBestValueTag) ShowTag(UILocalizeKey::ShowView_1, "bg_tag_red");
  if (goods.GoodsTag == kPopularTag) ShowTag(UILocalizeKey::ShowView_0, "bg_tag_purple");
}

void ShopItem::Bind(Fields& fields) {
  fields.Required("_GoldNumLabel", goldNumLabel);
  fields.Required("_GoodSprite", goodSprite);
  fields.Required("_TagSprite", tagSprite);
  fields.Required("_TagDescLabel", tagDescLabel);
  fields.Required("_PriceLabel", priceLabel);
}

void ShopItem::OnComponentInit() {
  // Reads configModel at the tap, so the handler may be attached before InitItem has run and pays
  // out the goods set last.
  Object().OnClick(
      [this] { CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(configModel.GoodsNum), {}, false); });
}

void ShopItem::ShowTag(std::string_view key, std::string_view sprite) {
  SetUILocalize(tagDescLabel, key);
  tagSprite->SetSpriteName(sprite);
  tagSprite->Object().SetActive(true);
}

}  // namespace seafront
