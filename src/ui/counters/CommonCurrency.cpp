/*
 * Connects two counter labels to the wallet and their buttons to windows. Initialisation shows the
 * current amounts without counting; after that each change message starts a count to the amount
 * then in the wallet. The counters take their labels in Init, so that must come before the first
 * StartAnim.
 */
#include "ui/counters/CommonCurrency.h"

#include "core/wallet/GameDataManager.h"
#include "platform/templates/Fields.h"
#include "ui/counters/IntNumberAnim.h"
#include "ui/counters/NumberAnim.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr float kCashCountSeconds = 0.5F;
constexpr int kShopGoldSection = 1;
constexpr int kShopCashSection = 3;

auto ShopOpener(int section) {
  return [section] { GameUIUtils::ShowWindow(WindowID::ShopView, ContextWith(section)); };
}

}  // namespace

void CommonCurrency::Bind(Fields& fields) {
  fields.Required("_GoldBrickLabel", intNumberAnim);
  fields.Required("_GoldBrickGo", goldBrickGo);
  fields.Required("_CashLabel", numberAnim);
  fields.Required("_CashGo", cashGo);
  fields.Required("_CashAddGo", cashAddGo);
}

void CommonCurrency::OnComponentInit() {
  goldBrickGo->OnClick(ShopOpener(kShopGoldSection));
  // The cash counter opens the income window; only its separate add button leads to the shop's
  // cash section.
  cashGo->OnClick([] { GameUIUtils::ShowWindow(WindowID::MainIncomeInfoView); });
  cashAddGo->OnClick(ShopOpener(kShopCashSection));
  // This child is optional, unlike the required fields, so a template may leave it out.
  if (Node* add = goldBrickGo->Find("Add")) add->OnClick(ShopOpener(kShopGoldSection));

  const auto& wallet = GameDataManager::Instance();
  numberAnim->Init(wallet.CurrencyCount(ItemType::Cash));
  intNumberAnim->Init(wallet.GlodBrickCount());
}

std::vector<MessageName> CommonCurrency::AddMessage() {
  return {MessageName::CashChangeAction, MessageName::GoldBrickChangeAction};
}

void CommonCurrency::HandleMessage(const MessageBody& body) {
  const auto& wallet = GameDataManager::Instance();
  if (body.name == MessageName::CashChangeAction) {
    numberAnim->StartAnim(wallet.CurrencyCount(ItemType::Cash), kCashCountSeconds);
  } else {
    // Any message but the cash one lands here. That holds while AddMessage lists just these two; a
    // third needs its own branch.
    intNumberAnim->StartAnim(wallet.GlodBrickCount());
  }
}

}  // namespace seafront
