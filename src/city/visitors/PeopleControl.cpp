/*
 * Turns messages into routines that spawn visitors one at a time from the pool: car passengers at
 * the hotel point, ship passengers at the landing point. Both unloading routines call
 * `PeopleAI::Init` on the new object and add one to `cityPeopleCount`, which the visitor takes off
 * again when it leaves the city. The routines belong to this component, so a reset can stop those
 * in progress as well as clear the records.
 */
#include "city/visitors/PeopleControl.h"

#include "city/buildings/BuildingManager.h"
#include "city/traffic/CarManager.h"
#include "city/visitors/PeopleAI.h"
#include "city/visitors/PeopleManager.h"
#include "city/visitors/survey/PeopleTestRaferToQueue.h"
#include "city/visitors/survey/PeopleTestRaferToRafer.h"
#include "city/visitors/survey/PeopleTestToRafer.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "ui/pools/PoolManager.h"

namespace seafront {
namespace {

constexpr double kCarPassengerInterval = 1;
constexpr double kShipPassengerInterval = 0.5;
constexpr double kTestWalkerInterval = 1;

/// Switches a walker of the visitor's object on and sends it on its round.
template <class Tester>
void StartWalker(Node& visitor, int buildingId) {
  auto& walker = visitor.Get<Tester>();
  walker.SetEnabled(true);
  walker.Test(buildingId);
}

}  // namespace

std::vector<MessageName> PeopleControl::AddMessage() {
  return {MessageName::CarMovingToParkingAction, MessageName::ResetAction, MessageName::ShipPepoleStateAction,
          MessageName::BuildingCdTimeOver, MessageName::NovTestAction};
}

void PeopleControl::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::CarMovingToParkingAction: OnCarParked(body.Get<int>(0), body.Get<int>(1)); break;
    case MessageName::ResetAction: Reset(); break;
    case MessageName::ShipPepoleStateAction:
      if (body.Get<bool>(0)) StartRoutine(UnloadShip());
      break;
    case MessageName::BuildingCdTimeOver:
      // Runs on this component, so `StopAllRoutines` in `Reset` also ends a release in progress.
      StartRoutine(InstanceManager::BuildingManager().ReleasePeople(body.Get<int>(0)));
      break;
    case MessageName::NovTestAction: StartRoutine(SendTestWalkers()); break;
    default: break;
  }
}

void PeopleControl::OnCarParked(int passengers, int car) {
  // The limit is tested once for the whole car: with a limit of 100 and 99 visitors in the city, a
  // car of 4 still unloads and brings the count to 103.
  if (InstanceManager::PeopleManager().cityPeopleCount >= CsvReaderManager::Instance().BaseConfig().city_peopeo_max) {
    // With no driver on the map to take it away later, the car would hold its room for good.
    return InstanceManager::CarManager().CarLeavingParking(car, true);
  }
  StartRoutine(UnloadCar(passengers, car));
}

Routine PeopleControl::UnloadCar(int passengers, int car) {
  for (int i = 0; i < passengers; ++i) {
    // The first one out is the driver, who takes the car away on leaving; the others carry the
    // same car number.
    SpawnAt(PeopleManager::kHotelPoint).Get<PeopleAI>().Init(i == 0, car, false);
    ++InstanceManager::PeopleManager().cityPeopleCount;
    co_await Seconds(kCarPassengerInterval);
  }
}

Routine PeopleControl::UnloadShip() {
  const int passengers = InstanceManager::BuildingManager().CruisePeopleCount();
  for (int i = 0; i < passengers; ++i) {
    // None of them is a driver: they have no room to give up and no car to take away.
    SpawnAt(PeopleManager::kShipLandingPoint).Get<PeopleAI>().Init(false, 0, true);
    ++InstanceManager::PeopleManager().cityPeopleCount;
    co_await Seconds(kShipPassengerInterval);
  }
  // Without passengers the loop makes no pause, and the message below would follow at once.
  if (passengers <= 0) co_await Seconds(kShipPassengerInterval);
  // The same message with `true` started this routine; `HandleMessage` ignores it with `false`, so
  // it does not start another.
  MessageManager::Instance().SendMessage(MessageName::ShipPepoleStateAction, false);
}

Routine PeopleControl::SendTestWalkers() {
  for (int id = IdOf(BuildingType::Restaurant); id <= IdOf(BuildingType::Lounge); ++id) {
    StartWalker<PeopleTestToRafer>(SpawnAt(PeopleManager::kHotelPoint), id);
    StartWalker<PeopleTestToRafer>(SpawnAt(PeopleManager::kShipLandingPoint), id);
    StartWalker<PeopleTestRaferToQueue>(SpawnAt(PeopleManager::kHotelPoint), id);
    StartWalker<PeopleTestRaferToRafer>(SpawnAt(PeopleManager::kHotelPoint), id);
    co_await Seconds(kTestWalkerInterval);
  }
}

Node& PeopleControl::SpawnAt(int releasePoint) {
  const Vec2 place = InstanceManager::PeopleManager().BuildingReleasePosList().at(releasePoint);
  // The release points are in world space, but the object goes below this one and needs its place
  // in local terms.
  return *PoolManager::Instance().Spawn(PoolType::PeopleItem, Object().ToLocal(place), Object());
}

void PeopleControl::Reset() {
  InstanceManager::PeopleManager().Clear();
  InstanceManager::BuildingManager().ClearRunTimeData();
  StopAllRoutines();
}

}  // namespace seafront
