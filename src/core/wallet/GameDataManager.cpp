/*
 * Reads and writes the balances that CommonDataHandler holds and keeps no copy of its own.
 * GoodsChange picks the currency and converts the amount to that currency's number type; the
 * private change method then refuses a cost beyond the balance, or stores the new balance and
 * sends the currency's own message. The setters store without any message.
 */
#include "core/wallet/GameDataManager.h"

#include <limits>

#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Numeric.h"

namespace seafront {

BigNumber GameDataManager::CashCount() const { return CommonDataHandler::Instance().Cash(); }

void GameDataManager::SetCashCount(const BigNumber& value) { CommonDataHandler::Instance().SetCash(value); }

std::int64_t GameDataManager::GlodBrickCount() const { return CommonDataHandler::Instance().GoldBrick(); }

void GameDataManager::SetGlodBrickCount(std::int64_t value) { CommonDataHandler::Instance().SetGoldBrick(value); }

double GameDataManager::DiamondsCount() const { return CommonDataHandler::Instance().Tokens(); }

void GameDataManager::SetDiamondsCount(double value) { CommonDataHandler::Instance().SetTokens(value); }

BigNumber GameDataManager::CurrencyCount(ItemType type) const {
  if (type == ItemType::Cash) return CashCount();
  // Diamonds get zero here although the wallet holds them; their balance is read through
  // DiamondsCount.
  return type == ItemType::GoldBrick ? GetBigNumber(GlodBrickCount()) : BigNumber();
}

bool GameDataManager::CurrencyIsEnough(ItemType type, const GoodsAmount& cost) const {
  switch (type) {
    case ItemType::Cash: return CashCount().IsBiggerThan(GetBigNumber(cost));
    // Bricks are whole, so the cost loses its fraction first, just as it does in GoodsChange. The
    // check and the change therefore agree on the same number of bricks.
    case ItemType::GoldBrick: return GlodBrickCount() >= Truncate<std::int64_t>(GetNumber(cost));
    case ItemType::Diamonds: return DiamondsCount() >= GetNumber(cost);
    default: return false;
  }
}

bool GameDataManager::GoodsChange(ItemType type, const GoodsAmount& value, bool isIncrease) {
  bool changed = false;
  switch (type) {
    case ItemType::Cash: changed = CashChange(GetBigNumber(value), isIncrease); break;
    case ItemType::GoldBrick: changed = GoldBrickChange(Truncate<std::int64_t>(GetNumber(value)), isIncrease); break;
    case ItemType::Diamonds: changed = DiamondsChange(GetNumber(value), isIncrease); break;
    default: break;
  }
  // Sent after the balance is stored, but also after a refused change or for goods that are no
  // currency. A listener cannot take it as proof that something changed; the return value tells
  // that.
  MessageManager::Instance().SendMessage(MessageName::OnItemChange);
  return changed;
}

double GameDataManager::GetNumber(const GoodsAmount& value) {
  const auto* big = std::get_if<BigNumber>(&value.value);
  // The variant has two alternatives, so once no BigNumber is found the double is there to be
  // read.
  return big != nullptr ? big->CurrentDoubleNumber() : std::get<double>(value.value);
}

BigNumber GameDataManager::GetBigNumber(const GoodsAmount& value) {
  return std::visit([](const auto& amount) { return BigNumber(amount); }, value.value);
}

bool GameDataManager::CashChange(const BigNumber& changeValue, bool isIncrease) {
  // Only a spend is checked. A refusal leaves before the store and the message, so GoodsChange can
  // report that nothing changed.
  if (!isIncrease && !CurrencyIsEnough(ItemType::Cash, changeValue)) return false;
  BigNumber cash = CashCount();
  SetCashCount(isIncrease ? cash.Add(changeValue) : cash.Minus(changeValue));
  MessageManager::Instance().SendMessage(MessageName::CashChangeAction, changeValue, isIncrease);
  return true;
}

bool GameDataManager::GoldBrickChange(std::int64_t changeValue, bool isIncrease) {
  const std::int64_t before = GlodBrickCount();
  if (!isIncrease && before < changeValue) return false;
  std::int64_t after = 0;
  // The builtins return true when the result does not fit. A spend that got this far has a balance
  // of at least changeValue, so its difference can only overflow upwards, as the sum of two
  // positive amounts does; storing the maximum caps the balance instead of wrapping it to a
  // negative one.
  const bool overflows = isIncrease ? __builtin_add_overflow(before, changeValue, &after)
                                    : __builtin_sub_overflow(before, changeValue, &after);
  SetGlodBrickCount(overflows ? std::numeric_limits<std::int64_t>::max() : after);
  MessageManager::Instance().SendMessage(MessageName::GoldBrickChangeAction, changeValue, isIncrease);
  return true;
}

bool GameDataManager::DiamondsChange(double changeValue, bool isIncrease) {
  if (!isIncrease && !CurrencyIsEnough(ItemType::Diamonds, changeValue)) return false;
  SetDiamondsCount(DiamondsCount() + (isIncrease ? changeValue : -changeValue));
  MessageManager::Instance().SendMessage(MessageName::DiamondChangeAction, changeValue, isIncrease);
  return true;
}

}  // namespace seafront
