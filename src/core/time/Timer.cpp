/*
 * Redraws a label with the time left until endStamp. Init arms the countdown, Update paces the
 * redraws, and the one that finds no time left disarms it and runs the callback.
 */
#include "core/time/Timer.h"

#include "core/time/TimeUtils.h"
#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"

namespace seafront {

void Timer::Bind(Fields& fields) { fields.Optional("content", content); }

void Timer::Awake() { timeLabel = Object().Get<Label>(); }

void Timer::Init(std::int64_t end) {
  endStamp = end;
  isStartCountdown = true;
  Refresh();
}

std::int64_t Timer::Stamp() const {
  const std::int64_t now = TimeUtils::GetCurrentUTSeconds();
  return endStamp > now ? endStamp - now : 0;
}

void Timer::ExecuteAction() const {
  // Calling a copy lets the callback replace onCountdownEnd while it runs.
  if (const auto action = onCountdownEnd) action();
}

void Timer::Update() {
  if (Time::Now() - curTime >= updateTime) Refresh();
}

void Timer::Refresh() {
  if (!isStartCountdown) return;
  curTime = Time::Now();
  const auto [text, hasDays] = TimeUtils::GetTimeDayWithFlag(static_cast<double>(Stamp()));
  time = text;
  // A text with days shows no seconds, so once a minute is enough.
  updateTime = hasDays ? 60 : 1;
  timeLabel->SetText(Format(content, time));
  if (!IsInactive()) return;
  // Cleared first, so that the callback can call Init again.
  isStartCountdown = false;
  ExecuteAction();
}

}  // namespace seafront
