/*
 * Calculates with amounts held as a mantissa and an exponent of 1000. Operations write their
 * result through `Store`, which saturates it, and then usually bring it towards normal form:
 * `BalanceUnits` raises the exponent for large mantissas, `FixNumber` lowers it for small ones.
 * Comparisons and display text work on lowered copies, so they leave the receiver as it was.
 */
#include "core/numbers/BigNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/numbers/BigNumberManager.h"
#include "platform/base/Format.h"
#include "platform/base/Numeric.h"
#include "platform/base/Random.h"

namespace seafront {
namespace {

constexpr double kUnit = 1000;
constexpr double kLargestDouble = std::numeric_limits<double>::max();
constexpr long long kUnitsLimit = 1'000'000;
constexpr int kMostUnitsOfADouble = 307;
constexpr int kFirstUnitsWithSuffix = 2;

// Covers division by zero: 5 / 0 is infinite and becomes the largest double, while 0 / 0 is not a
// number and becomes 0.
double Finite(double value) { return std::isnan(value) ? 0 : std::clamp(value, -kLargestDouble, kLargestDouble); }

/// The mantissa as it counts `steps` exponents higher.
double ShiftedDown(double mantissa, long long steps) { return mantissa * std::pow(0.001, static_cast<double>(steps)); }

}  // namespace

BigNumber& BigNumber::SetNumber(double num, int unit) {
  Store(num, unit);
  return BalanceUnits();
}

BigNumber& BigNumber::SetIntegerNumber(const BigNumber& num) {
  Store(Truncate(num.number), num.units);
  return *this;
}

BigNumber& BigNumber::Add(const BigNumber& addNumber) {
  // The sum is formed at the higher exponent. For 5 x 1000^2 plus 500 x 1000^1 the gap is 1, so
  // 500 shifts down to 0.5 and the result is 5.5 x 1000^2.
  const long long gap = static_cast<long long>(units) - addNumber.units;
  if (gap > 0) {
    Store(number + ShiftedDown(addNumber.number, gap), units);
  } else {
    Store(addNumber.number + ShiftedDown(number, -gap), addNumber.units);
  }
  return BalanceUnits();
}

BigNumber& BigNumber::Add(double num) {
  Store(number + Finite(ShiftedDown(Finite(num), units)), units);
  return BalanceUnits();
}

BigNumber& BigNumber::Minus(const BigNumber& minusNumber) {
  // A subtrahend such as 0.6 x 1000^1 has more units only in its spelling.
  const BigNumber subtrahend = minusNumber.units > units ? minusNumber.Lowered() : minusNumber;
  const long long gap = static_cast<long long>(units) - subtrahend.units;
  // A subtrahend that still has the higher exponent counts as the larger amount, so the result is
  // zero. Beyond the maximum gap the subtrahend is ignored as too small.
  if (gap < 0) return *this = {};
  if (gap <= BigNumberManager::Instance().GetMaxUnits()) Store(number - ShiftedDown(subtrahend.number, gap), units);
  if (number < 0) return *this = {};
  FixNumber();
  return *this;
}

BigNumber& BigNumber::Times(double timesNum) {
  Store(number * timesNum, units);
  // A factor below 1 can shrink the mantissa under 1: 2 x 1000^1 times 0.25 gives 0.5 x 1000^1,
  // which is lowered to 500 with exponent 0.
  if (timesNum >= 1) return BalanceUnits();
  FixNumber();
  return *this;
}

BigNumber& BigNumber::Times(const BigNumber& timesNum) {
  Store(number * timesNum.number, static_cast<long long>(units) + timesNum.units);
  return BalanceUnits();
}

BigNumber& BigNumber::Multiply(double timesNum) {
  Store(number * timesNum, units);
  // Zero and negative results go through `FixNumber`, which folds them into exponent 0.
  if (timesNum > 0) return BalanceUnits();
  FixNumber();
  return *this;
}

double BigNumber::Divide(const BigNumber& divideNum) {
  // The exponent may turn negative here and stays so: 2 divided by 4 x 1000^1 is stored as 0.5
  // with exponent -1 and returned as 0.0005.
  Store(number / divideNum.number, static_cast<long long>(units) - divideNum.units);
  FixNumber();
  return CurrentDoubleNumber();
}

BigNumber& BigNumber::Sqrt() {
  // An odd exponent leaves one factor of 1000 under the root.
  const int odd = units & 1;
  // The two tens together make the root of 1000. For 40 x 1000^3 this gives sqrt(400) * 10 = 200
  // with exponent 1. A negative mantissa has no real root and is stored as 0.
  Store(odd != 0 ? std::sqrt(10 * number) * 10 : std::sqrt(number), (static_cast<long long>(units) - odd) / 2);
  return *this;
}

BigNumber& BigNumber::RandomRange(BigNumber min, BigNumber max) {
  min.SetNumber(min.number, min.units);
  max.SetNumber(max.number, max.units);
  const int exponent = Random::Shared().Range(min.units, max.units + 1);
  Store(Random::Shared().Range(static_cast<float>(min.number), static_cast<float>(max.number)), exponent);
  return *this;
}

double BigNumber::FixNumber() {
  if (number <= 0) return FixRealNumber();  // It would never reach 1, however many steps it took.
  // Stops at exponent 0 even if the mantissa is still below 1, so 0.0005 x 1000^1 ends as 0.5.
  for (; number < 1 && units >= 1; --units) number *= kUnit;
  return number;
}

double BigNumber::FixRealNumber() {
  if (units >= 1) Store(number * std::pow(kUnit, units), 0);
  return number;
}

bool BigNumber::IsBiggerThan(const BigNumber& currentBigNumber) const {
  return !currentBigNumber.IsBiggerAndNotEquals(*this);
}

bool BigNumber::IsBiggerAndNotEquals(const BigNumber& currentBigNumber) const {
  const BigNumber left = Lowered();
  const BigNumber right = currentBigNumber.Lowered();
  // The exponent decides first, which holds only for mantissas below 1000, since lowering never
  // reduces a mantissa. It does settle 0.6 x 1000^1 against 1 x 1000^1, because the former becomes
  // 600 with exponent 0.
  return std::tie(left.units, left.number) > std::tie(right.units, right.number);
}

bool BigNumber::Equals(const BigNumber& value) const {
  // Neither side is normalized, so 0.5 x 1000^1 does not equal 500, whereas 2.3 and 2.9 with the
  // same exponent do agree.
  return units == value.units && Truncate(number) == Truncate(value.number);
}

double BigNumber::CurrentDoubleNumber() const {
  return units > kMostUnitsOfADouble ? kLargestDouble : Finite(number * std::pow(kUnit, units));
}

std::string BigNumber::ToString() const {
  BigNumber shown = Lowered();
  if (shown.units >= kFirstUnitsWithSuffix) {
    std::string mantissa = FormatValue(shown.number, "F3");
    // Three decimals round a mantissa just below 1000 up to it, and that is one of the next unit.
    if (mantissa == "1000.000") {
      ++shown.units;
      mantissa = FormatValue(shown.number / kUnit, "F3");
    }
    return mantissa + shown.GetUnits();
  }
  // Tested on the mantissa before it is folded out: 2 x 1000^1 shows as 2,000, but 1.5 x 1000^1 as
  // 1500.00.
  const bool whole = IsIntType(shown.number);
  return FormatValue(shown.SetNumber(shown.number, shown.units).FixRealNumber(), whole ? "#,0" : "F2");
}

std::string BigNumber::GetUnits() const { return BigNumberManager::Instance().GetUnitsMean(units); }

std::string BigNumber::Get3LengthNum() const {
  if (number < 10) return FormatValue(number, "#,0.00");
  return FormatValue(number, number < 100 ? "#,0.0" : "#,0");
}

bool BigNumber::IsIntType(double value) { return TryParseNumber<int>(FormatValue(value)).has_value(); }

// The wide exponent lets callers add or subtract two `int` exponents without overflow before the
// clamp.
void BigNumber::Store(double mantissa, long long exponent) {
  number = Finite(mantissa);
  units = static_cast<int>(std::clamp(exponent, -kUnitsLimit, kUnitsLimit));
}

BigNumber& BigNumber::BalanceUnits() {
  // 2,500,000 takes two steps to 2.5 with exponent 2. The limit check keeps the exponent within
  // the range that `Store` allows.
  for (; number >= kUnit && units < kUnitsLimit; ++units) number /= kUnit;
  return *this;
}

BigNumber BigNumber::Lowered() const {
  BigNumber copy = *this;
  copy.FixNumber();
  return copy;
}

}  // namespace seafront
