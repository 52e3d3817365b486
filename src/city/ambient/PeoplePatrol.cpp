/*
 * Walks a figure between points 0 and 1, changing its picture at each turn.
 */
#include "city/ambient/PeoplePatrol.h"

#include "city/ambient/Waypoint.h"
#include "platform/templates/Fields.h"

namespace seafront {

void PeoplePatrol::Bind(Fields& fields) {
  fields.Required("_Speed", speed);
  fields.Required("_NameIndx", nameIndx);
  fields.Optional("_IsReverse", isReverse);
  fields.Required("_PeopleSprite", peopleSprite);
  fields.Required("_WayPoints", wayPoints);
}

void PeoplePatrol::OnComponentUpdate() {
  if (!StepToWaypoint(Object(), wayPoints.at(moveIndex), speed)) return;
  moveIndex = 1 - moveIndex;
  // Heading for point 0 shows picture 2, or picture 1 if isReverse is set.
  ShowFrame((moveIndex == 0) == isReverse ? 1 : 2);
}

}  // namespace seafront
