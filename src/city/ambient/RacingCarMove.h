#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// A kart that laps one of the three tracks.
class RacingCarMove final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void OnComponentUpdate() override;

  void FaceWaypoint();

  float speed = 0;
  int wayCount = 0;
  std::vector<Ref<Sprite>> carSprList;  // One for each `Facing`.
  size_t moveIndex = 0;
  std::vector<Vec2> wayPoints;
};

}  // namespace seafront
