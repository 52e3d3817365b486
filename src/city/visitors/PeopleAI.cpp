/*
 * Runs one visitor as a state machine, one status per frame. The first update creates the
 * visitor's record in `PeopleManager` and takes a building from it; the visitor then walks to that
 * building's reference point, reserves a slot if there is room, walks there and joins the queue.
 * `Walker` supplies the routes, and `goal` tells `Arrive` what the end of a route means. After a
 * visit or at a full queue, `ToNextBuilding` picks another. When none is left `novPoint` is 0, and
 * the visitor walks to the hotel, vanishes and returns to the pool.
 */
#include "city/visitors/PeopleAI.h"

#include <array>

#include "city/buildings/BuildingManager.h"
#include "city/traffic/CarManager.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

constexpr float kTestSpeed = 150;
constexpr float kVanishingTime = 0.2F;

/// Visitors leave these straight for their next building, and all others by way of the reference point.
constexpr std::array kBuildingsLeftDirectly{BuildingType::Restaurant, BuildingType::Bar, BuildingType::ClothingStore,
                                            BuildingType::ShoppingMall, BuildingType::CinemaMall};

const BuildingModel& ServiceOf(int buildingId) { return InstanceManager::BuildingManager().GetRuntimeData(buildingId); }

}  // namespace

void PeopleAI::Bind(Fields& fields) {
  Walker::Bind(fields);
  fields.Required("_PeopleEmoji", peopleEmoji);
  fields.Required("_HideOrShowEffectPs", hideOrShowEffectPs);
}

void PeopleAI::Init(bool driver, int car, bool isForCruise) {
  // A pooled object keeps its old fields, and the time left over from its last vanishing would cut
  // the next one short.
  tempTime = 0;
  isDriver = driver;
  carId = car;
  isFillInNavigate = false;
  SetPeopleStatus(PeopleStatusType::Initial);
  PickLook();
  peopleEmoji->Hide();  // The object's last visitor may have left with its bubble still showing.
  if (isForCruise) ShowEffect();
  isInit = true;
}

void PeopleAI::OnComponentUpdate() {
  if (!isInit) return;
  if (People().IsTest) speed = kTestSpeed;
  switch (PeopleStatus()) {
    case PeopleStatusType::Initial:
      // The record must exist first, because `GetNovPointId` looks it up with `at`, which throws
      // when there is none.
      People().CreatePeopleData(Object(), isDriver, carId);
      novPoint = People().GetNovPointId(Object());
      SetPeopleStatus(PeopleStatusType::StartingNov);
      break;
    case PeopleStatusType::StartingNov: StartNextLeg(); break;
    case PeopleStatusType::Wayfinding:
      if (Step()) Arrive();
      break;
    case PeopleStatusType::ReachedTarget: DecideAtTarget(); break;
    case PeopleStatusType::LeaveTheBuilding: LeaveBuilding(); break;
    case PeopleStatusType::LeaveTheCity:
      tempTime += Time::Delta();
      if (tempTime >= kVanishingTime) LeaveCity();
      break;
    default: break;
  }
}

void PeopleAI::StartNextLeg() {
  if (novPoint != 0) return WalkToReferencePoint(Goal::ReferencePoint, "去参考点");
  goal = Goal::Hotel;
  WalkTo(InstanceManager::BuildingManager().ReferencePoint().at(PeopleManager::kHotelPoint), IdOf(BuildingType::Hotel),
         PeopleManager::kHotelPoint + 1, "回酒店");
  peopleEmoji->ShowEmoji(People().GetEmojiType(Object()));
}

void PeopleAI::WalkToReferencePoint(Goal purpose, std::string_view leg) {
  goal = purpose;
  const int index = novPoint - ResourcesHelper::BuildingBaseId;
  SetPeopleStatus(PeopleStatusType::Standby);  // A point that is missing is reported once, not in every frame.
  WalkTo(InstanceManager::BuildingManager().ReferencePoint().at(index), novPoint, index, leg);
}

void PeopleAI::Arrive() {
  switch (goal) {
    case Goal::BackToReferencePoint: return ToNextBuilding(true);
    case Goal::ReferencePoint: return ReserveSlot();
    default: return SetPeopleStatus(PeopleStatusType::ReachedTarget);
  }
}

void PeopleAI::ReserveSlot() {
  const BuildingModel& service = ServiceOf(novPoint);
  // With `AllQueue` 5, a `FillInCount` of 4 still gives the visitor slot 4, the last one counted
  // from 0, while 5 sends it on with the building marked as tried but not entered.
  if (std::ssize(service.QueueList) >= service.AllQueue || service.FillInCount >= service.AllQueue) {
    return ToNextBuilding(false);
  }
  People().SetPeopleNovCacheData(Object(), 0, service.FillInCount);
  FixNovPosition(novPoint, service.FillInCount, false, false);
  // Reported last, so that both uses of `FillInCount` above see the number from before this
  // visitor's arrival.
  InstanceManager::BuildingManager().UpdateReachReferencePointCount(novPoint, true, 1);
}

void PeopleAI::FixNovPosition(int buildingId, int queuePotIndex, bool fillIn, bool afterBatch) {
  isFillInNavigate = fillIn;
  isReleasePeople = afterBatch;
  goal = Goal::Slot;
  WalkTo(SlotPosition(buildingId, queuePotIndex), buildingId, queuePotIndex, fillIn ? "补位" : "去排队点");
}

Vec2 PeopleAI::SlotPosition(int buildingId, int slot) const {
  return People().GetQueueDot(buildingId, ServiceOf(buildingId).AllQueue, slot);
}

void PeopleAI::DecideAtTarget() {
  if (novPoint == 0) {
    ShowEffect();
    return SetPeopleStatus(PeopleStatusType::LeaveTheCity);
  }
  if (!isFillInNavigate) return JoinQueue();
  if (!ServiceOf(novPoint).IsTiming) return InstanceManager::BuildingManager().HandlePeopleEnterBuilding(novPoint);
  SetPeopleStatus(PeopleStatusType::Queue);
  // A visitor turns round here if its slot lay farther back than the one it reserved, but not when
  // it has just moved up after a batch.
  if (People().IsNeedFixOrientation(Object()) && !isReleasePeople) FixOrientation(realQueuePotIndex);
}

void PeopleAI::JoinQueue() {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const BuildingModel& service = ServiceOf(novPoint);
  // Those standing are counted before `UpdateRunTimeData` gets this visitor. With slot 3 reserved
  // and 2 standing it walks on to slot 2; with 3 standing it is already in the right place.
  realQueuePotIndex = People().GetRealQueuePoint(Object(), static_cast<int>(service.QueueList.size()));
  buildings.UpdateRunTimeData(novPoint, *this);
  if (realQueuePotIndex != PeopleManager::kSameSlot) return FixNovPosition(novPoint, realQueuePotIndex, true, false);
  if (!service.IsTiming) return buildings.HandlePeopleEnterBuilding(novPoint);
  SetPeopleStatus(PeopleStatusType::Queue);
  // `realQueuePotIndex` holds `kSameSlot` here, so the slot comes from the record.
  FixOrientation(People().GetQueuePot(Object()));
}

void PeopleAI::FixOrientation(int slot) {
  // Slot 0 has no slot in front of it to turn to.
  if (slot > 0) Face(Object().WorldPosition(), SlotPosition(novPoint, slot - 1));
}

void PeopleAI::LeaveBuilding() {
  isFillInNavigate = false;
  if (Contains(kBuildingsLeftDirectly, static_cast<BuildingType>(novPoint))) return ToNextBuilding(true);
  WalkToReferencePoint(Goal::BackToReferencePoint, "排队点回参考点");
}

// The order matters: `RemovePointId` may append newly unlocked buildings, the shuffle mixes them
// in, and the front of the list is then the next to try.
void PeopleAI::ToNextBuilding(bool isRealEnter) {
  People().RemovePointId(Object(), novPoint, isRealEnter);
  People().GetNewBuildingRandomList(Object());
  novPoint = People().GetNovPointId(Object());
  SetPeopleStatus(PeopleStatusType::StartingNov);
}

void PeopleAI::LeaveCity() {
  isInit = false;
  // The driver flag and the car are read from the record, so this comes before `RemovePeopleData`.
  // The passengers share the car's number, and the check lets it leave with the driver alone.
  if (People().PeopleIsDriver(Object()))
    InstanceManager::CarManager().CarLeavingParking(People().GetCarId(Object()), true);
  --People().cityPeopleCount;
  People().RemovePeopleData(Object());
  PoolManager::Instance().Recycle(PoolType::PeopleItem, Object());
}

}  // namespace seafront
