/*
 * Translates between building ids, list indices and block numbers by plain arithmetic on
 * consecutive ids, and reads the save to tell which block comes next and how long its countdown
 * runs. It keeps no state, so answers follow the save at the time of the call.
 */
#include "city/map/Blocks.h"

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {

BuildingType Blocks::NamedIn(const MessageBody& body) {
  // The pointer form of any_cast yields null for another type instead of throwing, so the enum can
  // be tried next. An empty parameter list throws at at(0).
  const int* id = std::any_cast<int>(&body.param.at(0));
  return id != nullptr ? static_cast<BuildingType>(*id) : body.Get<BuildingType>(0);
}

// An id below BuildingBaseId would wrap to a huge index, so callers must pass an attraction.
size_t Blocks::IndexOf(BuildingType type) { return static_cast<size_t>(IdOf(type) - ResourcesHelper::BuildingBaseId); }

BuildingType Blocks::AttractionAt(size_t index) {
  return static_cast<BuildingType>(ResourcesHelper::BuildingBaseId + static_cast<int>(index));
}

// The first id after FirstCityMaxBuildingId gives 2.
int Blocks::CityOf(BuildingType type) { return IdOf(type) - ResourcesHelper::FirstCityMaxBuildingId + 1; }

std::optional<BuildingType> Blocks::Next() {
  const int city = CommonDataHandler::Instance().CurrentCityId();
  if (city >= ResourcesHelper::BLOCK_COUNT_MAX) return std::nullopt;
  // In city 1 this is FirstCityMaxBuildingId + 1, which CityOf maps to block 2.
  return static_cast<BuildingType>(ResourcesHelper::FirstCityMaxBuildingId + city);
}

bool Blocks::IsNextOnOffer() {
  const BuildingType newest = InstanceManager::CityManager().GetCanUnlockBuildingMaxType();
  return Next() && (CommonDataHandler::Instance().CurrentCityId() < 2 ||
                    InstanceManager::BuildingManager().BuildingIsUnlock(newest));
}

std::int64_t Blocks::CountdownLeft(BuildingType type) {
  const auto stamps = CommonDataHandler::Instance().UnlockNewBlockTimeDic();
  const auto stamp = stamps.find(BuildingManager::BuildingTypeToString(type));
  if (stamp == stamps.end()) return 0;
  // Start stamp plus configured length minus now: started at 1000 with 300 seconds, it gives 100
  // at 1200 and -50 at 1350.
  return stamp->second + InstanceManager::CityManager().CityConfigDic().at(CityOf(type)).BlockUnlockTime -
         TimeUtils::GetCurrentUTSeconds();
}

}  // namespace seafront
