#pragma once

#include <string>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// Moves its object along way points, `_Speed` units a frame, for ever. Its sprite, if it has one, shows `_NameIndex` 1
/// on the way to the first point and `_NameIndex` 2 after it.
class MoveAnimation final : public ComponentBase {
  void Bind(Fields& fields) override;
  void OnComponentInit() override { initPos = Object().Position(); }
  void OnComponentUpdate() override;

  float speed = 0;
  bool isOneWay = false;
  std::string nameIndex;
  Ref<Sprite> effectSprite;
  std::vector<Vec2> wayPoints;
  size_t moveIndex = 0;
  Vec2 initPos{};
};

}  // namespace seafront
