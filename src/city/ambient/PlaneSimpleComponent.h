#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"

namespace seafront {

/// The plane that calls every half minute once the stock exchange is grand enough. It parks at its parent's origin.
class PlaneSimpleComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void StartWhenDue();
  void Stop();
  void Fly(Vec2 from, Vec2 to, float seconds);
  void ShowLook(bool isFlying);

  Ref<TweenPosition> tweenPosition;
  Ref<Node> staticLook;
  Ref<Node> movingLook;
  std::vector<Vec2> pathVector{{1280, 2640}, {-1754, 2630}};
  bool isPlalying = false;
};

}  // namespace seafront
