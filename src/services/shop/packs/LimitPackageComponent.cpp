/*
 * Fills the gift cards from the config table and takes each from offered to taken. The saved marks
 * decide how many cards are filled, and a card marked 1 starts out greyed, switched off and
 * covered. A click goes through TakeCard, which grants the card and keeps its unpaid gold bricks
 * in goldBricks. The message sent when the reward window is confirmed then pays them and covers
 * the card that curIndex names.
 */
#include "services/shop/packs/LimitPackageComponent.h"

#include "config/CsvReaderManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Error.h"
#include "platform/input/Collider.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "services/shop/ShopTexts.h"
#include "services/shop/packs/PackGrants.h"

namespace seafront {
namespace {

// Works through the tree from the deepest nodes up. An inactive child is skipped with its whole
// branch, which is why a card is switched off before it is covered: a cover that is still inactive
// keeps its own colours.
void GreyChildren(const Node& parent) {
  const Color taken = StyleColor("packTaken");
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    GreyChildren(*child);
    if (auto* label = child->TryGet<Label>()) {
      label->SetTint(child->Name() == "SpecialNum" ? taken : Color::White());
      label->SetEffectColor(taken);
    }
    if (auto* widget = child->TryGet<Widget>()) widget->SetGray(true);
  }
}

}  // namespace

void LimitPackageComponent::Bind(Fields& fields) {
  fields.Required("_ItemtraList", itemtraList);
  fields.Required("_BoxSpriteList", boxSpriteList);
  fields.Required("_BoxNumList", boxNumList);
  fields.Required("_PriceList", priceList);
  fields.Required("_CashBoxNumList", cashBoxNumList);
  fields.Required("_ValueTxtList", valueTxtList);
  fields.Required("_CashMoneySprite", cashMoneySprite);
  fields.Required("_CashMoneyTxt", cashMoneyTxt);
}

void LimitPackageComponent::OnComponentInit() {
  for (int index = 0; const int taken : CommonDataHandler::Instance().LimitGiftPackList()) {
    FillCard(index);
    if (taken == 1) {
      SwitchCardOff(index);
      CoverCard(index);
    }
    ++index;
  }
}

void LimitPackageComponent::HandleMessage(const MessageBody& /*body*/) {
  // The message's parameter is not read, since TakeCard has already noted both the card and what
  // it owes.
  goldBricks.Pay();
  CoverCard(curIndex);
}

void LimitPackageComponent::FillCard(int index) {
  CsvReaderManager& tables = CsvReaderManager::Instance();
  const auto& cards = tables.LimitGifPackList();
  // A missing row is reported before any widget of the card is touched. The error counts cards
  // from 1, so index 2 is card 3.
  if (std::cmp_greater_equal(index, cards.size())) Raise("chest_gold_package_config has no row for card {}", index + 1);
  const ChestGoldPackageModel& card = cards[index];
  // The list holds an id and then a count: 3, 5 shows the picture of box 3 and "x5". The same goes
  // for cash_id_num below.
  boxSpriteList.at(index)->SetSpriteName(tables.ChestConfigModelDic().at(card.chest_id_num.at(0)).ChestResource);
  boxNumList.at(index)->SetText(ShopTexts::Count(card.chest_id_num.at(1)));
  priceList.at(index)->SetText(ShopTexts::Price(card));
  cashBoxNumList.at(index)->SetText(Format("{0}", card.gold_bar_num));
  valueTxtList.at(index)->SetText(card.tag_num);
  if (index == PackGrants::kGiftCardWithCashBoxes) {
    cashMoneySprite->SetSpriteName(tables.CashBoxConfigModelDic().at(card.cash_id_num.at(0)).CashResource);
    cashMoneyTxt->SetText(ShopTexts::Count(card.cash_id_num.at(1)));
  }
  ButtonOf(index).OnClick([this, index] { TakeCard(index); });
}

void LimitPackageComponent::TakeCard(int index) {
  // Noted ahead of the grant, which opens the reward window whose confirmation relies on it.
  curIndex = index;
  goldBricks = PackGrants::GiftCard(index);
  // The button goes dead right after the grant, so another click cannot take the card again; the
  // cover waits for the confirmation.
  SwitchCardOff(index);
}

void LimitPackageComponent::SwitchCardOff(int index) {
  GreyChildren(*itemtraList.at(index));
  ButtonOf(index).Get<Collider>().SetEnabled(false);
}

void LimitPackageComponent::CoverCard(int index) { itemtraList.at(index)->At("Cover").SetActive(true); }

// The button is found two levels above the price label, so moving that label within the template
// breaks the click and the switching off.
Node& LimitPackageComponent::ButtonOf(int index) const { return priceList.at(index)->Object().At("../.."); }

}  // namespace seafront
