/*
 * Keeps the day of the last free draw both in memory and in the save; ChiocFreeProp sets the two
 * to today.
 */
#include "features/toys/draws/ToyFreeRewardManager.h"

#include <utility>

#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"

namespace seafront {

void ToyFreeRewardManager::Init() {
  // Only the first call loads the saved day; later ones return at once.
  if (std::exchange(isInit, true)) return;
  LastRewardTime = CommonDataHandler::Instance().ToyFreeTimeData();
}

int ToyFreeRewardManager::GetCurrentDay() { return TimeUtils::LocalDate(); }

void ToyFreeRewardManager::ChiocFreeProp() {
  LastRewardTime = GetCurrentDay();
  SaveData();
}

void ToyFreeRewardManager::SaveData() { CommonDataHandler::Instance().SetToyFreeTimeData(GetCurrentDay()); }

}  // namespace seafront
