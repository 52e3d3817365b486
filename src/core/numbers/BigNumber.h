#pragma once

#include <string>

namespace seafront {

/// An amount of cash: `number` times 1000 to the power of `units`. In normal form the mantissa is below 1000, and at
/// least 1 unless `units` is 0. Arithmetic changes the receiver and returns it, so that steps chain:
/// `BigNumber(price).Times(count).Add(bonus)`. Results saturate: none is ever infinite or not a number.
class BigNumber {
 public:
  BigNumber() = default;
  explicit BigNumber(double num, int unit = 0) { SetNumber(num, unit); }

  BigNumber& SetNumber(double num, int unit = 0);
  BigNumber& SetNumber(const BigNumber& num) { return *this = num; }
  /// Takes the other's exponent and the whole part of its mantissa.
  BigNumber& SetIntegerNumber(const BigNumber& num);

  BigNumber& Add(const BigNumber& addNumber);
  BigNumber& Add(double num);
  /// Never goes below zero.
  BigNumber& Minus(const BigNumber& minusNumber);
  BigNumber& Times(double timesNum);
  BigNumber& Times(const BigNumber& timesNum);
  /// The same value as `Times`, but a factor below 1 may leave the mantissa below 1.
  BigNumber& Multiply(double timesNum);
  /// Becomes the quotient, and returns it as a plain number.
  double Divide(const BigNumber& divideNum);
  BigNumber& Sqrt();
  /// Draws exponent and mantissa independently between those of the two bounds.
  BigNumber& RandomRange(BigNumber min, BigNumber max);

  /// Lowers the exponent until the mantissa is at least 1, and returns the mantissa.
  double FixNumber();
  /// Moves the whole value into the mantissa, and returns it.
  double FixRealNumber();

  /// Greater or equal.
  bool IsBiggerThan(const BigNumber& currentBigNumber) const;
  bool IsBiggerAndNotEquals(const BigNumber& currentBigNumber) const;
  /// Whether the exponents and the whole parts of the mantissas agree.
  bool Equals(const BigNumber& value) const;
  /// Whether both fields agree exactly.
  bool operator==(const BigNumber&) const = default;

  double CurrentDoubleNumber() const;
  /// The text on screen: plain digits below a million, from there three decimals and the unit's suffix.
  std::string ToString() const;
  std::string GetUnits() const;
  /// The mantissa with three significant digits.
  std::string Get3LengthNum() const;

  void JsonKeys(auto key) {
    key("CurrentDoubleNumber", CurrentDoubleNumber());
    key("number", number);
    key("units", units);
  }

  double number = 0;
  int units = 0;

 private:
  static bool IsIntType(double value);

  /// Stores both fields, saturated.
  void Store(double mantissa, long long exponent);
  /// Raises the exponent until the mantissa is below 1000.
  BigNumber& BalanceUnits();
  BigNumber Lowered() const;
};

}  // namespace seafront
