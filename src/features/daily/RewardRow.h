#pragma once

#include <string>

#include "core/numbers/BigNumber.h"
#include "core/wallet/PendingRewards.h"

namespace seafront {

enum class RewardCategory { Cash = 0, GoldBricks = 1, CardBox = 2 };

/// A reward as the tables of the roulette, the check-in, the egg game and the VIP bonus describe it, and the one rule
/// by which it is paid. `secondRev` is the city's income per second as the window last took it.
struct RewardRow {
  /// From a table row with `category`, `item_id` and `amt`.
  static RewardRow Of(const auto& row) { return {static_cast<RewardCategory>(row.category), row.item_id, row.amt}; }

  std::string Icon() const;
  BigNumber CashValue(BigNumber secondRev) const { return secondRev.Times(amount); }
  /// The cash, or else the count.
  std::string AmountText(const BigNumber& secondRev) const;
  /// The amount as a prize window announces it: a box says which box it is.
  std::string Caption(const BigNumber& secondRev) const;
  /// Flies cash or gold bricks to the counter, or opens one card box. An unknown category pays nothing.
  void Pay(const BigNumber& secondRev, int multiplier = 1) const;
  /// Hands it over at once and shows nothing: for a reward that is still owed when the player quits.
  void Credit(const BigNumber& secondRev) const;
  /// Owes it until `Pay` or `Dismiss`, or else credits it when the player quits or at the next start.
  PendingReward HoldBack(const BigNumber& secondRev) const;
  /// Credits, at start, what an earlier run held back and could not pay.
  static void PayHeldBack();

  void JsonKeys(auto key) {
    key("category", category);
    key("itemId", itemId);
    key("amount", amount);
  }

  RewardCategory category = RewardCategory::Cash;
  int itemId = 0;
  float amount = 0;  ///< Seconds of income for cash, else a count.
};

}  // namespace seafront
