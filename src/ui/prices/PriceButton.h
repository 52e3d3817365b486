#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Color.h"

namespace seafront {

class BigNumber;
class Label;
class Sprite;

/// A price as purchase buttons write it, made from an amount of cash or of gold bricks.
struct PriceText {
  explicit(false) PriceText(const BigNumber& cash);
  explicit(false) PriceText(std::int64_t count) : text(std::to_string(count)) {}
  explicit(false) PriceText(std::string anyText) : text(std::move(anyText)) {}

  std::string text;
};

/// How every purchase button says whether it can be used now: a brown price on yellow, or a dark one on grey.
class PriceButton {
 public:
  /// Writes the price in its colour, and makes the button grey and untouchable unless the purchase is possible.
  static void Show(Sprite& button, Label& label, const PriceText& price, bool possible);
  /// The price alone, for a button that stays touchable or follows another condition.
  static void ShowPrice(Label& label, const PriceText& price, bool possible);
  /// The same two colours, for a label that is tinted rather than marked up.
  static Color PriceColor(bool possible);
};

}  // namespace seafront
