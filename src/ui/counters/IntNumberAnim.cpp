/*
 * Moves the shown number towards its target by a fixed step at most every tenth of a second.
 * StopAnim always lands on the exact target.
 */
#include "ui/counters/IntNumberAnim.h"

#include <cstdlib>
#include <string>

#include "platform/base/Time.h"
#include "platform/widgets/Label.h"

namespace seafront {
namespace {

constexpr float UPDATE_INTERVAL = 0.1F;
constexpr int CHANGE_VALUE_MIN = 6;

}  // namespace

void IntNumberAnim::Init(std::int64_t start) {
  numberLabel = Object().Get<Label>();
  numberLast = start;
  Show();
}

void IntNumberAnim::StartAnim(std::int64_t target) {
  numberNow = target;
  // Whole division: from 100 to 160 the step is 10, while a difference of 5 gives 0 and ends at
  // once.
  onceChangeValue = std::abs(target - numberLast) / CHANGE_VALUE_MIN;
  isEnable = true;
  if (onceChangeValue == 0) StopAnim();
}

void IntNumberAnim::StopAnim() {
  isEnable = false;
  tempTime = 0;
  numberLast = numberNow;
  Show();
}

void IntNumberAnim::Update() {
  if (!isEnable) return;
  tempTime += Time::Delta();
  if (tempTime < UPDATE_INTERVAL) return;
  // The last step goes through StopAnim, which also takes up the remainder of the division. From
  // 100 to 111 the step is 1.
  if (std::abs(numberNow - numberLast) <= onceChangeValue) return StopAnim();
  tempTime = 0;
  numberLast += numberNow > numberLast ? onceChangeValue : -onceChangeValue;
  Show();
}

void IntNumberAnim::Show() { numberLabel->SetText(std::to_string(numberLast)); }

}  // namespace seafront
