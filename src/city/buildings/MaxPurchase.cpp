/*
 * Works out a purchase on a local copy of the cash, so the wallet stays unchanged until the levels
 * are really bought.
 */
#include "city/buildings/MaxPurchase.h"

#include "core/wallet/GameDataManager.h"

namespace seafront {

MaxPurchase MaxPurchase::Count(const BigNumber& firstPrice, const NextPrice& nextPrice) {
  BigNumber cash = GameDataManager::Instance().CashCount();
  if (!cash.IsBiggerThan(firstPrice)) return {firstPrice, 0};
  MaxPurchase purchase;
  // With cash of 100 and prices of 30, 40 and 50, two levels cost 70 and the remaining 30 ends the
  // count.
  for (std::optional price = firstPrice; price && cash.IsBiggerThan(*price); price = nextPrice(++purchase.levelCount)) {
    purchase.cost.Add(*price);
    cash.Minus(*price);
  }
  return purchase;
}

}  // namespace seafront
