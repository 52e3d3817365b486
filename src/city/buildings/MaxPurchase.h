#pragma once

#include <functional>
#include <optional>

#include "core/numbers/BigNumber.h"

namespace seafront {

/// What one tap in Max mode would buy. With no level in reach, `cost` is the price of the first.
struct MaxPurchase {
  /// The price of the level after `bought` levels; nothing when there is no further one.
  using NextPrice = std::function<std::optional<BigNumber>(int bought)>;

  /// Counts levels for as long as the player's cash covers them.
  static MaxPurchase Count(const BigNumber& firstPrice, const NextPrice& nextPrice);

  BigNumber cost;
  int levelCount = 0;
};

}  // namespace seafront
