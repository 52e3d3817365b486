#pragma once

#include "platform/scene/Component.h"

namespace seafront {

/// Flies to a target on a ballistic arc, in world units, with its nose along the arc.
class Bullet final : public Component {
 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void Update() override;

  /// The world is flat, so the pitch turns the picture: nose up for a negative one, whichever way it flies.
  void SetPitch(float degrees) { Object().SetRotation(moveDirection.x < 0 ? degrees : -degrees); }

  Ref<Node> target;
  float speed = 10;
  float verticalSpeed = 0;
  Vec2 moveDirection{};
  float time = 0;
  float angleSpeed = 0;
  float angle = 0;
};

}  // namespace seafront
