/*
 * Shows the rise of an amount as a label that counts up. A rise is either set at once or queued on
 * the main thread as a routine, which runs one count when both amounts share an exponent and two
 * when they differ, then writes the final text. The label may go away between steps, so the
 * routine tests its reference before each use.
 */
#include "core/numbers/CurrencyUtil.h"

#include <algorithm>

#include "core/numbers/BigNumberManager.h"
#include "platform/base/Format.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/widgets/Label.h"

namespace seafront {
namespace {

constexpr int kCountSteps = 20;
constexpr double kCountStepTime = 0.04;
constexpr double kTopOfPlainDigits = 999999;
constexpr double kTopOfAMantissa = 999;

bool ShowsPlainDigits(const BigNumber& amount) { return amount.units < 2; }

}  // namespace

void CurrencyUtil::DoCurrencyAddAnim(const BigNumber& beginNumber, const BigNumber& toNumber, Label& label,
                                     bool inMain) {
  // A rise of 99 in plain digits, or of 0.5 in a mantissa, is set at once; a rise to another
  // exponent is counted whatever its size.
  const double leastRise = ShowsPlainDigits(toNumber) ? 100 : 1;
  if (toNumber.IsBiggerAndNotEquals(beginNumber) &&
      (toNumber.units != beginNumber.units || toNumber.number - beginNumber.number >= leastRise)) {
    MainThreadDispatcher::Instance().Enqueue(CurrencyAddAnima(beginNumber, toNumber, label, inMain));
  } else {
    SetUILabel(label, toNumber.ToString(), inMain);
  }
}

void CurrencyUtil::SetUILabel(Label& label, const std::string& str, bool isInMain) {
  label.SetText(isInMain ? "$" + str : str);
}

// The amounts are copies because the routine runs on after its caller's arguments are gone.
Routine CurrencyUtil::CurrencyAddAnima(BigNumber from, BigNumber to, Ref<Label> label, bool inMain) {
  from.FixNumber();
  to.FixNumber();
  const std::string finalText = to.ToString();
  if (ShowsPlainDigits(from)) from.FixRealNumber();
  if (ShowsPlainDigits(to)) to.FixRealNumber();
  if (from.units != to.units) {
    // From exponent 2 to 4, the first count ends at 999 and the second starts at 1; exponent 3 is
    // passed over.
    const double top = ShowsPlainDigits(from) ? kTopOfPlainDigits : kTopOfAMantissa;
    co_await CountUp(from.number, top, from.units, label, inMain);
    from.number = 1;
  }
  co_await CountUp(from.number, to.number, to.units, label, inMain);
  if (label) SetUILabel(*label, finalText, inMain);
}

Routine CurrencyUtil::CountUp(double from, double to, int units, Ref<Label> label, bool inMain) {
  const std::string suffix = BigNumberManager::Instance().GetUnitsMean(units);
  for (int step = 1; step <= kCountSteps && label; ++step) {
    // From 100 to 300 the first step shows 110 and the last 300.
    const double value = from + (to - from) * step / kCountSteps;
    const std::string digits =
        units == 0 ? FormatValue(std::max(value, 1.0), "#,0") : FormatValue(std::max(value, 0.01), "F3");
    SetUILabel(*label, digits + suffix, inMain);
    co_await Seconds(kCountStepTime);
  }
}

}  // namespace seafront
