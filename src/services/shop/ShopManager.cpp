/*
 * Keeps the list of cash boxes the player owns and passes four package flags straight through to
 * the saved data. The list holds one entry per box, so an id appears as often as it is owned.
 * Buying, using and pack gifts all change it through SaveData, which stores the whole list each
 * time. Messages go out after that, so their receivers already find the new state.
 */
#include "services/shop/ShopManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "platform/base/Lists.h"

namespace seafront {

ShopManager::ShopManager() : cashBoxIdList(CommonDataHandler::Instance().CashBoxIdList()) {}

bool ShopManager::HaveBuyOncePackage() const { return CommonDataHandler::Instance().HaveBuyOncePackage(); }

void ShopManager::SetHaveBuyOncePackage(bool value) { CommonDataHandler::Instance().SetHaveBuyOncePackage(value); }

bool ShopManager::HaveBuyCompositePackage() const { return CommonDataHandler::Instance().HaveBuyCompositePackage(); }

void ShopManager::SetHaveBuyCompositePackage(bool value) {
  CommonDataHandler::Instance().SetHaveBuyCompositePackage(value);
}

bool ShopManager::HaveBuyCardLimitPackage() const { return CommonDataHandler::Instance().HaveBuyCardLimitPackage(); }

void ShopManager::SetHaveBuyCardLimitPackage(bool value) {
  CommonDataHandler::Instance().SetHaveBuyCardLimitPackage(value);
}

bool ShopManager::HaveBuyCardNormalPackage() const { return CommonDataHandler::Instance().HaveBuyCardNormalPackage(); }

void ShopManager::SetHaveBuyCardNormalPackage(bool value) {
  CommonDataHandler::Instance().SetHaveBuyCardNormalPackage(value);
}

bool ShopManager::IsCanShowUseBtn(int cashBoxId) const { return Contains(cashBoxIdList, cashBoxId); }

std::string ShopManager::GetUseNum(int cashBoxId) const {
  // For the list 1, 2, 1 the id 1 gives "x 2", and an id that isn't there gives "x 0".
  return fmt::format("x {0}", std::ranges::count(cashBoxIdList, cashBoxId));
}

void ShopManager::SaveData(bool isUse, int cashBoxId) {
  if (!isUse) {
    cashBoxIdList.push_back(cashBoxId);
  } else if (const auto owned = std::ranges::find(cashBoxIdList, cashBoxId); owned != cashBoxIdList.end()) {
    // Takes out the first match only: using id 1 turns 1, 2, 1 into 2, 1. An id that isn't found
    // leaves the list unchanged.
    cashBoxIdList.erase(owned);
  }
  CommonDataHandler::Instance().SetCashBoxIdList(cashBoxIdList);
}

bool ShopManager::BuyCashBox(int cashBoxId, int goldNum) {
  // The payment comes first. If it is refused, no box is added, nothing is saved and no message is
  // sent.
  if (!GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, goldNum, false)) return false;
  SaveData(false, cashBoxId);
  MessageManager::Instance().SendMessage(MessageName::BuyCashBoxAction);
  return true;
}

void ShopManager::UseCashBox(int cashBoxId, const BigNumber& cash) {
  // The caller makes sure that such a box is owned, as CashBoxItem does with IsCanShowUseBtn. The
  // box is gone from the saved list before the cash is paid.
  SaveData(true, cashBoxId);
  GameDataManager::Instance().GoodsChange(ItemType::Cash, cash, true);
  MessageManager::Instance().SendMessage(MessageName::UseCashBoxAction, cash);
}

void ShopManager::BuyLimitPackageAddCashBox(int cashBoxId, int num) {
  // Each box is an entry and a save of its own, but one message announces them all. A num of 0 or
  // less adds and sends nothing.
  for (int i = 0; i < num; ++i) SaveData(false, cashBoxId);
  // The boxes are the player's now, while the reward window still covers the shop: its dots must say so at once.
  if (num > 0) MessageManager::Instance().SendMessage(MessageName::BuyCashBoxAction);
}

}  // namespace seafront
