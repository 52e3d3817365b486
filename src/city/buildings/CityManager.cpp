/*
 * Answers questions about the player's current block and moves the player on to the next one. The
 * progress itself lives in CommonDataHandler and the rows come from CsvReaderManager, so the
 * methods here look up the current id afresh on each call. The constructor puts the first entry
 * into an empty list of unlocked blocks, and UnlockNewBlock adds the later ones.
 */
#include "city/buildings/CityManager.h"

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/tasks/ChallengeManager.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {

CityManager::CityManager() {
  if (CommonDataHandler::Instance().UnlockedCityIdList().empty()) SaveUnlockedTown();
}

const KeyedRows<int, CityConfigModel>& CityManager::CityConfigDic() const {
  return CsvReaderManager::Instance().CityConfigDic();
}

const CityConfigModel& CityManager::CityConfigModel() const {
  return CityConfigDic().at(CommonDataHandler::Instance().CurrentCityId());
}

const CityConfigModel* CityManager::NextCityConfigModel() const {
  const auto found = CityConfigDic().find(Truncate(CommonDataHandler::Instance().CurrentCityId() + 1.0));
  return found == CityConfigDic().end() ? nullptr : &found->second;
}

int CityManager::GetCityCanBuildNum(int cityId) const {
  return static_cast<int>(CityConfigDic().at(cityId).CanBuildIdList.size());
}

// Depends on the order of CanBuildIdList: the last entry counts as the furthest building, and an
// empty list throws.
BuildingType CityManager::GetCanUnlockBuildingMaxType() const {
  const std::vector<int>& ids = CityConfigModel().CanBuildIdList;
  return static_cast<BuildingType>(ids.at(ids.size() - 1));
}

std::int64_t CityManager::GetOfflineStamp() const {
  const auto left = static_cast<double>(CommonDataHandler::Instance().OfflineStamp());
  return Truncate<std::int64_t>(static_cast<double>(TimeUtils::GetCurrentUTSeconds()) - left);
}

// A stamp of zero must be ruled out, since the absence would then be counted from the start of the
// clock.
bool CityManager::IsCanShowOfflineView() const {
  auto& saved = CommonDataHandler::Instance();
  return InstanceManager::GuideManager().IsGuideComplete() && saved.OfflineStamp() > 0 &&
         GetOfflineStamp() > CsvReaderManager::Instance().BaseConfig().offline_interval_time &&
         saved.CurrentCompleteTriggleGuideIndex() == GuideManager::kAllSteps;
}

void CityManager::UnlockNewBlock() {
  auto& saved = CommonDataHandler::Instance();
  // Must precede SaveUnlockedTown, which appends whatever id is current: moving on from block 2
  // has to add 3, not 2 again.
  saved.SetCurrentCityId(saved.CurrentCityId() + 1);
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::BuyPlot, 0, 1);
  SaveUnlockedTown();
}

void CityManager::SaveUnlockedTown() {
  auto& saved = CommonDataHandler::Instance();
  std::vector<int> ids = saved.UnlockedCityIdList();
  ids.push_back(saved.CurrentCityId());
  saved.SetUnlockedCityIdList(ids);
}

}  // namespace seafront
