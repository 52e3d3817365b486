/*
 * Walks the object towards the current way point on each update and picks the next one, with its
 * sprite name, once it is within reach.
 */
#include "ui/effects/MoveAnimation.h"

#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kWayPointReach = 10;

}  // namespace

void MoveAnimation::Bind(Fields& fields) {
  fields.Required("_Speed", speed);
  fields.Optional("_IsOneWay", isOneWay);
  fields.Optional("_NameIndex", nameIndex);
  fields.Optional("_EffectSprite", effectSprite);
  fields.Required("_WayPoints", wayPoints);
}

void MoveAnimation::OnComponentUpdate() {
  // An empty list throws here, before the remainder below could divide by zero.
  const Vec2 target = wayPoints.at(moveIndex);
  Object().SetPosition(MoveTowards(Object().Position(), target, speed));
  if (Distance(Object().Position(), target) > kWayPointReach) return;

  moveIndex = (moveIndex + 1) % wayPoints.size();
  // Index 0 means that the last point was reached, so a one-way object jumps back to its start.
  if (moveIndex == 0 && isOneWay) Object().SetPosition(initPos);
  if (effectSprite) effectSprite->SetSpriteName(nameIndex + (moveIndex == 0 ? "1" : "2"));
}

}  // namespace seafront
