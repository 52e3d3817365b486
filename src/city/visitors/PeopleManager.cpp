/*
 * Keeps one `PeopleModel` for each visitor under the address of its object, from
 * `CreatePeopleData` until `RemovePeopleData` or `Clear`; lookups in between go through `Model`,
 * which throws if there is no record. A visitor's list of buildings shrinks as it tries them, and
 * its front is the next one. Map points are read on first use and kept, while the counts of
 * entries are loaded at construction and saved after every change.
 */
#include "city/visitors/PeopleManager.h"

#include <algorithm>
#include <numeric>

#include "city/MapPoints.h"
#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/utils/RandomUtils.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

constexpr int kVisitorLooks = 20;

}  // namespace

PeopleManager::PeopleManager() : PeopleIdList(kVisitorLooks) {
  std::iota(PeopleIdList.begin(), PeopleIdList.end(), 1);
  const std::string text = CommonDataHandler::Instance().EnterBuildingData();
  if (auto counts = Json::ReadSaved<decltype(enterBuildingPeopleDic)>(text, "count of visitors")) {
    enterBuildingPeopleDic = std::move(*counts);
  }
}

void PeopleManager::CreatePeopleData(const Node& visitor, bool isDriver, int carId) {
  peopleModelDic[&visitor] = {.CarId = carId,
                              .IsDriver = isDriver,
                              .BuildingIdList = InstanceManager::BuildingManager().GetUnlockBuildingRandomList()};
}

EmojiType PeopleManager::GetEmojiType(const Node& visitor) const {
  const float share = static_cast<float>(Model(visitor).RealEnterBuildingNum) /
                      static_cast<float>(InstanceManager::BuildingManager().GetUnlockedCount());
  // Of 10 unlocked buildings, 2 entered give 0.2 and anger, 4 the dots, 6 a smile and 8 the happy
  // face.
  if (share < 0.3F) return EmojiType::Anger;
  if (share < 0.5F) return EmojiType::Ellipsis;
  return share < 0.8F ? EmojiType::Smile : EmojiType::Happy;
}

void PeopleManager::Clear() {
  peopleModelDic.clear();
  cityPeopleCount = 0;
}

int PeopleManager::GetNovPointId(const Node& visitor) const {
  return HaveNextPointId(visitor) ? Model(visitor).BuildingIdList.front() : 0;
}

bool PeopleManager::RemovePointId(const Node& visitor, int id, bool isRealEnter) {
  if (!peopleModelDic.contains(&visitor)) return false;
  PeopleModel& model = Model(visitor);
  // An id that is not in the list is not counted, so a second call for the same building changes
  // nothing.
  if (std::erase(model.BuildingIdList, id) == 0) return false;
  std::vector<int>& tried = model.HaveBeenToBuildingIdList;
  tried.push_back(id);
  if (isRealEnter) ++model.RealEnterBuildingNum;
  for (const auto& [type, record] : InstanceManager::BuildingManager().UnlockedBulidingDataDic()) {
    // The building just tried is already in `tried`, so this loop does not bring it back.
    const bool known = Contains(tried, IdOf(type)) || Contains(model.BuildingIdList, IdOf(type));
    if (!known) model.BuildingIdList.push_back(IdOf(type));
  }
  return true;
}

void PeopleManager::GetNewBuildingRandomList(const Node& visitor) {
  RandomUtils::ListRandom(Model(visitor).BuildingIdList);
}

void PeopleManager::SetPeopleNovCacheData(const Node& visitor, int /*queueCount*/, int queuePotIndex) {
  Model(visitor).QueuePot = queuePotIndex;
}

int PeopleManager::GetRealQueuePoint(const Node& visitor, int realQueueCount) {
  PeopleModel& model = Model(visitor);
  // With slot 2 reserved, 1 standing gives slot 1 and no turn; 4 standing give slot 4, farther
  // back, and the flag to turn round there.
  model.IsFixOrientation = model.QueuePot < realQueueCount;
  return realQueueCount == model.QueuePot ? kSameSlot : realQueueCount;
}

Vec2 PeopleManager::GetQueueDot(int buildingId, int queueCapacity, int peopleCount) {
  // With a capacity of 5, a count of 7 is held to slot 4 and a negative one to slot 0.
  return BuildingQueuePointDic().at(buildingId).at(std::max(std::min(peopleCount, queueCapacity - 1), 0));
}

const std::map<int, std::vector<Vec2>>& PeopleManager::BuildingQueuePointDic() {
  if (!buildingQueuePointDic.empty()) return buildingQueuePointDic;
  std::map<int, std::vector<Vec2>> queues;
  for (int id = IdOf(BuildingType::Restaurant); id < IdOf(BuildingType::Hotel); ++id) {
    queues[id] = MapPoints::InWorld(Format("Building/QueuePoint_{0}", id));
  }
  // The cache is filled in one go, so if reading a queue throws, it stays empty and the next call
  // starts over.
  return buildingQueuePointDic = std::move(queues);
}

const std::vector<Vec2>& PeopleManager::BuildingReleasePosList() {
  if (buildingReleasePosList.empty()) buildingReleasePosList = MapPoints::InWorld("Building/BuildingRelease");
  return buildingReleasePosList;
}

void PeopleManager::UpdateEnterBuildingNum(int buildingId, int num) {
  int& count = enterBuildingPeopleDic[buildingId];
  // The sum is made in `double`, so the addition itself cannot overflow an `int`.
  count = Truncate(static_cast<double>(count) + num);
  SaveUnlockedTown();
  InstanceManager::ChallengeManager().UpdateEnterBuilding(buildingId, num);
}

void PeopleManager::SaveUnlockedTown() const {
  CommonDataHandler::Instance().SetEnterBuildingData(Json::Write(enterBuildingPeopleDic));
}

float PeopleManager::StepPerSpeed() {
  if (const std::int64_t frame = Time::Frame(); frame != stepFrame) {
    const auto haste = static_cast<float>(InstanceManager::ToyEffectManager().VisitorQuicklyEffectValue());
    // With a scale of 0.01 and a haste of 2, a speed of 2.5 gives 0.05 world units a frame.
    stepPerSpeed = ResourcesHelper::MapRootScale() * haste;
    stepFrame = frame;
  }
  return stepPerSpeed;
}

}  // namespace seafront
