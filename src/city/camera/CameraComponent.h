#pragma once

#include <optional>

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"

namespace seafront {

/// Moves the map camera for events: to a new building, over the city after a reset, and to whatever a task points at.
/// It also plays the traffic jam, louder near the toll station.
class CameraComponent final : public ComponentBase {
 private:
  void OnComponentInit() override { tp = Object().Get<TweenPosition>(); }
  void OnComponentUpdate() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void PlayTrafficJam() const;
  void FlyIn();
  void GlideToNewBuilding(BuildingType type);
  void UpdatePositionByView(BuildingType facility);
  void JumpForTask(Vec2 place);
  static void ShowRateUsView();

  Ref<TweenPosition> tp;
  std::optional<Vec2> targetPos;  // While it glides to a new building.
};

}  // namespace seafront
