/*
 * Builds the crowded city that the benches measure and keeps it crowded. The constructor saves a
 * grown city; Open starts the game over it, adds toll points and billboard levels, and plays three
 * minutes so that cars and visitors arrive. Refill then makes good the losses a little at a time,
 * and Live calls it before each step. Open must come first, because it finds the node under which
 * Refill spawns visitors.
 */
#include "bench/FullCity.h"

#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "city/visitors/PeopleAI.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/base/Error.h"
#include "platform/base/Time.h"
#include "support/CityState.h"
#include "ui/pools/PoolManager.h"

namespace seafront {
namespace {

constexpr CityState kGrownCity{.buildings = 14, .stage = 17};
constexpr int kBillboardLevels = 40;
constexpr Vec2 kBusiestPlace{450, 250};

/// One who is no driver, and so has no car or room to give up.
void LandVisitor(Node& crowd) {
  PeopleManager& people = InstanceManager::PeopleManager();
  const Vec2 place = people.BuildingReleasePosList().at(PeopleManager::kHotelPoint);
  PoolManager::Instance()
      .Spawn(PoolType::PeopleItem, crowd.ToLocal(place), crowd)
      ->Get<PeopleAI>()
      .Init(false, 0, false);
  ++people.cityPeopleCount;
}

}  // namespace

FullCity::FullCity(int visitors) : visitors(visitors) { SaveCity(host, kGrownCity); }

void FullCity::Open() {
  // A bench may have launched the game already to watch it load; then only the filling is left to
  // do.
  if (!IsRunning()) Launch();
  RunUntilOpen(WindowID::MainMapView);
  Step(2);
  crowd = At("Town/Visitors");

  GameDataManager::Instance().SetCashCount(BigNumber(1, 30));
  TollStationManager& toll = InstanceManager::TollStationManager();
  while (toll.IsHaveNewPoint()) toll.CrateNewPoint();
  for (int level = 0; level < kBillboardLevels; ++level) InstanceManager::MarketingManager().UpgradeBillboard();
  Live(3min);
  const int waiting = InstanceManager::CarManager().GetTotalQueueNums();
  // The figures are meant for full lanes, so too few cars end the bench here instead of giving a
  // flattering time.
  if (waiting < toll.MaxClosLines * toll.MaxWaitNumbersByClos) Raise("only {} cars wait in the lanes", waiting);
  LookAt(kBusiestPlace);
  Step();
}

void FullCity::Refill() {
  HotelManager& hotel = InstanceManager::HotelManager();
  while (!hotel.IsFull()) {
    InstanceManager::CarManager().UpgradeHotelAddRoom(-1);
    hotel.EnterHotel();
  }
  // A few at a time, or they would walk as one.
  const int missing = visitors - InstanceManager::PeopleManager().cityPeopleCount;
  // The bound is fixed before the loop, though LandVisitor raises the count. For 300 visitors at
  // most 1 lands per call, for 3000 at most 4 (1 + 3000 / 1000). When nobody is missing the loop
  // does not run.
  for (int landed = 0; landed < std::min(missing, 1 + visitors / 1000); ++landed) LandVisitor(*crowd);
}

void FullCity::Live(Duration time) {
  for (const double end = Time::Now() + time.count(); Time::Now() < end; Step()) Refill();
}

void FullCity::ExpectNoErrors() const {
  if (!host.errors.empty()) Raise("the game logged: {}", host.errors.front());
}

}  // namespace seafront
