/*
 * Stages scenes of the city's traffic and takes named pictures of them. The functions start a
 * city, set managers, prices or the clock directly instead of playing up to that state, then let
 * game time pass, aim the view and call Snap. kMoverShots ties the functions to their shot names.
 */
#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/ship/ShipManager.h"
#include "city/toll/TollStationManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/marketing/MarketingManager.h"
#include "gallery/Gallery.h"
#include "support/CityState.h"

namespace seafront {
namespace {

void ShowRushHour(Studio& game) {
  StartInCity(game, {.buildings = 5, .stage = 4});
  GameDataManager::Instance().SetCashCount(BigNumber(1, 30));
  for (int lane = 1; lane < 5; ++lane) InstanceManager::TollStationManager().CrateNewPoint();
  for (int level = 0; level < 40; ++level) InstanceManager::MarketingManager().UpgradeBillboard();
  InstanceManager::HotelManager().AddRoom({}, 25);
  game.Wait(150s);
  LookAt({-550, -500}, 0.9F);
  game.Snap("toll");
  LookAt({450, -150}, 0.9F);
  game.Snap("hotel");
  LookAt({900, 300}, 0.9F);
  game.Snap("queues");
  // The hotel is filled up again before each of the 60 one-second waits, so guests who leave are
  // replaced while the jam builds. The inner loop ends only when IsFull turns true, so EnterHotel
  // has to bring that about.
  for (int second = 0; second < 60; ++second) {
    while (!InstanceManager::HotelManager().IsFull()) InstanceManager::HotelManager().EnterHotel();
    game.Wait(1s);
  }
  LookAt({-850, -650}, 0.9F);
  game.Snap("jam");
}

void ShowShip(Studio& game) {
  StartInCity(game, {.buildings = 5});
  CsvReaderManager::Instance().BaseConfig().vip_ship_cd = 3;
  LookAt({2900, 200}, 1.2F);
  game.SnapAfter(7s, "coming");
  game.SnapAfter(5s, "unloading");
  // The stay and the return are waited for by state, as their length is not fixed here.
  game.RunUntil([] { return Studio::IsShown("Ship/Leaving"); });
  game.SnapAfter(500ms, "leaving");
  game.RunUntil([] { return InstanceManager::ShipManager().ShouldDisplay(); });
  game.SnapAfter(1500ms, "waiting");
}

void ShowHelicopter(Studio& game) {
  StartInCity(game);
  PlaneManager& plane = InstanceManager::PlaneManager();
  LookAt({100, 0}, 0.9F);
  game.MoveClock(1h);
  // Abandon must come after this wait and the hovering picture, since it ends the scene they need.
  game.RunUntil([&plane] { return plane.IsEnableClick(); });
  game.SnapAfter(2s, "hovering");
  plane.Abandon();
  game.SnapAfter(900ms, "lifting");
}

}  // namespace

const Shots kMoverShots{
    {"city-rush-hour", ShowRushHour},
    {"city-ship", ShowShip},
    {"city-helicopter", ShowHelicopter},
};

}  // namespace seafront
