#pragma once

#include <string>

#include "core/wallet/PendingRewards.h"
#include "features/daily/RewardRow.h"

namespace seafront {

/// What the rounds of one egg game have brought so far.
struct EggHaul {
  /// In the order in which the game lists them.
  static constexpr RewardCategory kCategories[] = {RewardCategory::Cash, RewardCategory::GoldBricks,
                                                   RewardCategory::CardBox};

  void Add(const RewardRow& reward);
  bool Has(RewardCategory category) const { return Total(category).amount > 0; }
  std::string Text(RewardCategory category) const { return Total(category).AmountText(secondRev); }

  /// Any number of chests opens one rare box, whatever the multiplier.
  void Pay(int multiplier) const;
  /// Hands it over at once and shows nothing.
  void Credit() const;
  /// Owes it until `Pay` or `Dismiss`, or else credits it when the player quits or at the next start.
  PendingReward HoldBack() const;
  /// Credits, at start, what an earlier run held back and could not pay.
  static void PayHeldBack();

  void JsonKeys(auto key) {
    key("cashNum", cashNum);
    key("goldNum", goldNum);
    key("chestNum", chestNum);
    key("secondRev", secondRev);
  }

  float cashNum = 0;  ///< Seconds of income.
  int goldNum = 0;
  int chestNum = 0;
  BigNumber secondRev;

 private:
  RewardRow Total(RewardCategory category) const;
};

}  // namespace seafront
