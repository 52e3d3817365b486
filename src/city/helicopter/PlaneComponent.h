#pragma once

#include <functional>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The helicopter on the map: it flies in, hovers with its gift in a bubble, lifts and flies off.
/// Template: `_TweenPosition`, the looks `_StaticGo` (hovering) and `_MovingGo`, `_ParticleSystemGo`, `_BubbloeGo`,
/// `_BubbleIcon`; optionally `PathVector` (far start, hovering point, top of the lift, far end).
class PlaneComponent final : public ComponentBase {
 private:
  enum Waypoint { kFarStart, kHover, kLifted, kFarEnd, kWaypointCount };

  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void FlyIn();
  void Hover();
  void Leave();
  void FlyAway();
  /// The hovering look, and silence.
  void StaticAction();
  void ShowLook(bool flying);
  void ShowGift(bool shown);
  void Move(Waypoint start, Waypoint end, float speed, std::function<void()> arrived);
  void Reset();

  Ref<TweenPosition> tweenPosition;
  Ref<Node> staticGo;
  Ref<Node> movingGo;
  Ref<Node> particleSystemGo;
  Ref<Node> bubbloeGo;
  Ref<Sprite> bubbleIcon;
  std::vector<Vec2> pathVector{{4784, 4720}, {100, -245}, {100, -46}, {-4608, -204}};
};

}  // namespace seafront
