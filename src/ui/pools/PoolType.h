#pragma once

namespace seafront::inline Pool {

enum class PoolType {
  Default = 0,
  CurrencyCollect = 1,
  RewardItem = 2,
  CurrencyAnimView = 3,
  CarItem = 4,
  PeopleItem = 5,
  CashEffect = 6,
  UnlockNewBuilding = 7,
};

/// Only these are switched off while they wait.
constexpr bool IsMapKind(PoolType type) {
  return type == PoolType::CarItem || type == PoolType::PeopleItem || type == PoolType::UnlockNewBuilding;
}

}  // namespace seafront::inline Pool
