/*
 * Adds the component classes for visitors, cars, ship and plane to the type table that the caller
 * hands in, grouped by the part of the city they serve.
 */
#include "city/MoverComponents.h"

#include "city/helicopter/PlaneComponent.h"
#include "city/ship/ShipComponent.h"
#include "city/traffic/CarComponent.h"
#include "city/traffic/CarManagerComponent.h"
#include "city/visitors/PeopleAI.h"
#include "city/visitors/PeopleControl.h"
#include "city/visitors/survey/PeopleTestRaferToQueue.h"
#include "city/visitors/survey/PeopleTestRaferToRafer.h"
#include "city/visitors/survey/PeopleTestToRafer.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterMoverComponents(ComponentTypes& types) {
  // PeopleEmoji and WalkingAgent have no include of their own; their declarations arrive through
  // the headers above.
  types.Add<PeopleControl, PeopleAI, PeopleEmoji, WalkingAgent>();
  types.Add<PeopleTestToRafer, PeopleTestRaferToQueue, PeopleTestRaferToRafer>();
  types.Add<CarManagerComponent, CarComponent>();
  types.Add<ShipComponent, CruiseComponent, PlaneComponent>();
}

}  // namespace seafront
