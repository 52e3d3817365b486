#pragma once

#include <string>

#include "core/numbers/BigNumber.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace seafront {

class Label;

/// Counts a label up from one amount to another.
class CurrencyUtil {
 public:
  /// A small rise, or none, is shown at once.
  static void DoCurrencyAddAnim(const BigNumber& beginNumber, const BigNumber& toNumber, Label& label, bool inMain);
  /// The main screen puts "$" in front.
  static void SetUILabel(Label& label, const std::string& str, bool isInMain);

 private:
  static Routine CurrencyAddAnima(BigNumber from, BigNumber to, Ref<Label> label, bool inMain);
  /// Counts a mantissa of that exponent.
  static Routine CountUp(double from, double to, int units, Ref<Label> label, bool inMain);
};

}  // namespace seafront
