/*
 * Counts a cash label in tenth-second steps, and leaves the exact end value to a delayed StopAnim.
 * StartAnim works out the step and schedules the stop; Update only adds or subtracts and shows the
 * result.
 */
#include "ui/counters/NumberAnim.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/base/Time.h"
#include "platform/widgets/Label.h"

namespace seafront {
namespace {

constexpr float kCashStepInterval = 0.1F;
constexpr double kSmallestOrdinaryChange = 5;
constexpr double kShareCountedDown = 0.99;

}  // namespace

void NumberAnim::Init(const BigNumber& start, std::string suffix) {
  numberLabel = Object().Get<Label>();
  utils = std::move(suffix);
  numberLast = start;
  Show();
}

void NumberAnim::StartAnim(const BigNumber& target, float seconds) {
  if (!numberLabel) return;
  numberNow = target;
  time = seconds;
  isEnable = true;
  isPlus = target.IsBiggerThan(numberLast);
  // The arithmetic changes its object in place, so it works on copies. A fall is counted over only
  // 99% of the difference, and StopAnim supplies the rest.
  numberAdd =
      isPlus ? BigNumber(target).Minus(numberLast) : BigNumber(numberLast).Minus(target).Times(kShareCountedDown);

  float stopAfter = seconds;
  if (!numberAdd.IsBiggerThan(BigNumber(kSmallestOrdinaryChange))) {
    // Small changes end sooner: a difference of 3 over 0.5 seconds stops after about 0.17, and one
    // below 2 without delay.
    const auto whole = static_cast<float>(std::trunc(numberAdd.CurrentDoubleNumber()));
    stopAfter = whole < 2 ? 0 : seconds / whole;
  }
  // Turns the whole difference into one step: over 0.5 seconds, 1000 becomes 200. A zero time is
  // left out, as it would divide by zero.
  if (stopAfter > 0) numberAdd.Times(kCashStepInterval / stopAfter);
  // Earlier stops stay scheduled: each writes the latest target, so the label keeps up with a stream of changes.
  Delay(stopAfter, [this] { StopAnim(); });
}

void NumberAnim::StopAnim() {
  isEnable = false;
  numberLast = numberNow;
  Show();
}

void NumberAnim::Update() {
  if (!isEnable || static_cast<float>(Time::Now() - curTime) < kCashStepInterval) return;
  curTime = Time::Now();
  time -= kCashStepInterval;
  isPlus ? numberLast.Add(numberAdd) : numberLast.Minus(numberAdd);
  Show();
  // Ends only the stepping; the target is written by the scheduled stop.
  if (time <= 0) isEnable = false;
}

void NumberAnim::Show() {
  numberLabel->SetText(utils.empty() ? numberLast.ToString()
                                     : fmt::format("{:.0f}{}", std::round(numberLast.CurrentDoubleNumber()), utils));
}

}  // namespace seafront
