/*
 * Drives a kart from point to point round a track that the building manager supplies. On reaching
 * a point it picks the next one and shows the sprite for the new direction.
 */
#include "city/ambient/RacingCarMove.h"

#include "city/Facing.h"
#include "city/ambient/Waypoint.h"
#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"

namespace seafront {

void RacingCarMove::Bind(Fields& fields) {
  fields.Required("_Speed", speed);
  fields.Required("_WayCount", wayCount);
  fields.Required("_CarSprList", carSprList);
}

void RacingCarMove::OnComponentInit() {
  wayPoints = InstanceManager::BuildingManager().GetCarRunWay(wayCount);
  FaceWaypoint();
}

void RacingCarMove::OnComponentUpdate() {
  if (!StepToWaypoint(Object(), wayPoints.at(moveIndex), speed)) return;
  // After the last point the index returns to 0, which closes the lap.
  moveIndex = (moveIndex + 1) % wayPoints.size();
  FaceWaypoint();
}

void RacingCarMove::FaceWaypoint() {
  if (moveIndex >= wayPoints.size()) return;
  const Facing facing = FacingAlong(wayPoints[moveIndex] - Object().Position());
  // The sprite list must follow the order of Facing, as the position in it is compared with the
  // direction.
  for (int index = 0; const Ref<Sprite>& look : carSprList) look->Object().SetActive(index++ == facing);
}

}  // namespace seafront
