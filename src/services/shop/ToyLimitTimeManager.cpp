/*
 * Saves the second at which the limited pack's clock starts, and works out the time left from it.
 * Init must run before RemainingSeconds, which otherwise counts from 0.
 */
#include "services/shop/ToyLimitTimeManager.h"

#include <utility>

#include "config/CsvReaderManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"

namespace seafront {

void ToyLimitTimeManager::Init() {
  if (std::exchange(isInit, true)) return;
  CommonDataHandler& saved = CommonDataHandler::Instance();
  // A saved 0 means not started; any other start is kept, so a restart does not renew the offer.
  if (saved.LimitTimePackageData() == 0) saved.SetLimitTimePackageData(TimeUtils::GetCurrentUTSeconds());
  FirstOpenTimeForLimitPackage = saved.LimitTimePackageData();
}

std::int64_t ToyLimitTimeManager::RemainingSeconds() const {
  const auto& packs = CsvReaderManager::Instance().ChestPackageConfigModelDic();
  const auto pack = packs.find(kLimitedPackId);
  if (pack == packs.end()) return 0;
  // Started at 1000 with a LimitedTime of 600, the offer has 100 seconds left at 1500.
  return FirstOpenTimeForLimitPackage + pack->second.LimitedTime - TimeUtils::GetCurrentUTSeconds();
}

}  // namespace seafront
