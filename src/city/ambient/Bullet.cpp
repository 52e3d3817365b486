/*
 * Start works out the whole flight from the distance to the target, and Update then moves and
 * tilts the object along it.
 */
#include "city/ambient/Bullet.h"

#include <numbers>

#include "platform/base/Time.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kBulletGravity = 9.8F;

}  // namespace

void Bullet::Bind(Fields& fields) {
  fields.Required("target", target);
  fields.Optional("speed", speed);
}

void Bullet::Start() {
  const Vec2 way = target->WorldPosition() - Object().WorldPosition();
  // A zero distance would divide by zero below.
  if (way == Vec2{}) return SetEnabled(false);
  // At distance 20 and speed 10 this is 1 second, giving a vertical speed of 9.8 and an angle near
  // 44 degrees.
  const float halfFlight = Length(way) / speed / 2;
  moveDirection = way / Length(way);
  verticalSpeed = kBulletGravity * halfFlight;
  angle = std::atan(verticalSpeed / speed) * 180 / std::numbers::pi_v<float>;
  angleSpeed = angle / halfFlight;
  SetPitch(-angle);
}

void Bullet::Update() {
  const Vec2 place = Object().WorldPosition();
  if (place.y < target->WorldPosition().y) return;
  time += Time::Delta();
  const Vec2 velocity = moveDirection * speed + Vec2{0, verticalSpeed - kBulletGravity * time};
  Object().SetWorldPosition(place + velocity * Time::Delta());
  SetPitch(angleSpeed * time - angle);
}

}  // namespace seafront
