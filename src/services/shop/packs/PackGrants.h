#pragma once

#include "config/shop/ChestPackageConfigModel.h"
#include "config/shop/ShopConfigModel.h"
#include "core/wallet/PendingRewards.h"

namespace seafront {

/// Hands over the one-time packs. Each is recorded as taken, gives its boxes at once and opens the reward window.
class PackGrants {
 public:
  static constexpr int kGiftCardWithCashBoxes = 2;

  /// Its gold bricks and toys wait for the reward window.
  static void OncePack(const OnePackageConfigModel& pack);
  static void NormalCardPack(const ChestPackageConfigModel& pack);
  static void LimitedCardPack(const ChestPackageConfigModel& pack);
  /// Returns the card's gold bricks, to be paid when the reward window is confirmed.
  [[nodiscard]] static PendingReward GiftCard(int index);
  /// Pays, at start, what a reward window still held back when an earlier run ended with no quit hooks.
  static void PayHeldBack();
};

}  // namespace seafront
