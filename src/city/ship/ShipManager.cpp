/*
 * Decides when a cruise ship comes or may be called, with two countdowns that tick in UpdateState.
 * When one runs out, ticking stops, a stage is announced, and the ship on the map plays it
 * through. ShipArriveAtOriginPoint closes the circle by clearing the stage and letting the
 * countdowns go on. The first ship of a run comes before the timed cycle, which begins with Start
 * once that ship is back at sea.
 */
#include "city/ship/ShipManager.h"

#include <utility>

#include "city/buildings/BuildingManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront::inline Ship {

void ShipManager::Init() {
  if (!std::exchange(isInited, true)) RealInit();
}

void ShipManager::RealInit() {
  shipStage = Invisible;
  shouldDisplay = false;
  disableTicking = false;
  RefillTimers();
}

void ShipManager::Start() {
  const BaseConfigModel& config = CsvReaderManager::Instance().BaseConfig();
  isStartGameAuto = false;
  autoInterval = config.vip_ship_cd;
  ctdInterval = config.vip_ship_ctd_cd;
  shouldDisplay = false;
  isStarted = true;
  RefillTimers();
}

void ShipManager::RefillTimers() {
  timerAuto = autoInterval;
  timerCTD = ctdInterval;
}

// Each call takes one off both countdowns, so the intervals are counted in calls. With 30 and 15,
// the offer to call a ship comes on the 15th call, when timerAuto still has 15.
void ShipManager::UpdateState() {
  if (!InstanceManager::GuideManager().IsGuideComplete() || !isStarted || disableTicking || shipStage != Invisible)
    return;
  --timerAuto;
  --timerCTD;
  if (timerAuto > 0 && timerCTD > 0) return;
  disableTicking = true;
  // If both run out on the same call, the ship that comes by itself wins.
  timerAuto <= 0 ? Announce(AutoCome, false) : Announce(ReadyToCall, true);
}

// The fields are set before the message, because listeners such as the ship read the stage from
// here.
void ShipManager::Announce(Stage stage, bool display) {
  shipStage = stage;
  shouldDisplay = display;
  MessageManager::Instance().SendMessage(MessageName::ShipAnimationChangeAction);
}

bool ShipManager::ShipArrived() {
  if (shipStage == CallToDisembark) return false;
  // The first ship can arrive before the cycle has started; then the stage is left alone and no
  // button is shown.
  if (isStarted) Announce(ReadyToDisembark, true);
  return true;
}

void ShipManager::DisembarkPeople() {
  shouldDisplay = false;
  BuildingManager& buildings = InstanceManager::BuildingManager();
  if (isStartGameAuto) buildings.SetCruisePeopleCount(buildings.GetAllSeats());
  MessageManager::Instance().SendMessage(MessageName::ShipPepoleStateAction, true);
  // The stage stays the same; it is announced again to pass on that the button is no longer to be
  // shown.
  if (shipStage == ReadyToDisembark) Announce(ReadyToDisembark, false);
}

void ShipManager::CallShip() { Announce(CallToDisembark, false); }

void ShipManager::Abandon() {
  shouldDisplay = false;
  shipStage = Invisible;
  MessageManager::Instance().SendMessage(MessageName::ShipPepoleStateAction, false);
}

void ShipManager::ShipArriveAtOriginPoint() {
  if (isStarted) {
    // Just one countdown is refilled: timerCTD after a called ship, timerAuto otherwise. The other
    // goes on from where it stopped. This must be decided before shipStage is cleared below.
    if (shipStage == CallToDisembark) {
      timerCTD = ctdInterval;
    } else {
      timerAuto = autoInterval;
    }
    shouldDisplay = false;
    disableTicking = false;
    shipStage = Invisible;
  }
  if (isStartGameAuto) Start();
}

void ShipManager::CityReset() {
  // If the first ship has not finished its trip, the timed cycle is started here instead of on its
  // return.
  if (isStartGameAuto) Start();
  RealInit();
  // The main screen withdraws an offer that it still shows; the ship, which the reset hides, ignores this.
  MessageManager::Instance().SendMessage(MessageName::ShipAnimationChangeAction);
}

}  // namespace seafront::inline Ship
