/*
 * Refreshes the clock on every call and runs the tick at most once a second, after counting a
 * second of use.
 */
#include "core/time/GameTimeManager.h"

#include "core/save/CommonDataHandler.h"
#include "platform/base/Time.h"

namespace seafront {

void GameTimeManager::UpdateTime() {
  currentUtcSeconds = TimeUtils::GetCurrentUTSeconds();
  if (Time::Now() - lastFreshTimeForSecond < 1) return;
  auto& saved = CommonDataHandler::Instance();
  saved.SetUsingTime(saved.UsingTime() + 1);
  lastFreshTimeForSecond = Time::Now();
  UpateState();
}

}  // namespace seafront
