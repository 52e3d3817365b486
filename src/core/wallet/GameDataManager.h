#pragma once

#include <concepts>
#include <cstdint>
#include <variant>

#include "core/base/Singleton.h"
#include "core/numbers/BigNumber.h"
#include "core/wallet/ItemType.h"

namespace seafront {

/// A cost or a reward, in whichever kind of number the caller has it.
class GoodsAmount {
 public:
  explicit(false) GoodsAmount(const BigNumber& amount) : value(amount) {}
  explicit(false) GoodsAmount(double amount) : value(amount) {}
  explicit(false) GoodsAmount(std::integral auto amount) : value(static_cast<double>(amount)) {}

 private:
  friend class GameDataManager;

  std::variant<double, BigNumber> value;
};

/// The wallet. Every change of cash, gold bricks or diamonds goes through it, is saved at once and is announced.
class GameDataManager : public Singleton<GameDataManager> {
 public:
  BigNumber CashCount() const;
  void SetCashCount(const BigNumber& value);
  std::int64_t GlodBrickCount() const;
  void SetGlodBrickCount(std::int64_t value);
  double DiamondsCount() const;
  void SetDiamondsCount(double value);

  /// Cash or gold bricks; zero for anything else.
  BigNumber CurrencyCount(ItemType type) const;
  bool CurrencyIsEnough(ItemType type, const GoodsAmount& cost) const;
  /// False, with nothing changed, for a cost beyond the balance and for goods that are no currency.
  bool GoodsChange(ItemType type, const GoodsAmount& value, bool isIncrease);
  /// Empties the cash without a message.
  void ResetCurrencyNum() { SetCashCount({}); }

  static double GetNumber(const GoodsAmount& value);
  static BigNumber GetBigNumber(const GoodsAmount& value);

  /// Whether the player may move the map's camera.
  bool IsCanMove = true;

 private:
  bool CashChange(const BigNumber& changeValue, bool isIncrease);
  bool GoldBrickChange(std::int64_t changeValue, bool isIncrease);
  bool DiamondsChange(double changeValue, bool isIncrease);
};

}  // namespace seafront
