#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace seafront {

/// Glides from its first point to its second and on to its third, over and over.
class WayPointEffect final : public Component {
 private:
  void Bind(Fields& fields) override;
  void OnEnable() override { RunLeg(0); }
  void OnDisable() override { CancelCalls(); }

  void RunLeg(size_t leg);

  int duration = 0;
  std::vector<Vec2> aniPoints;
};

}  // namespace seafront
