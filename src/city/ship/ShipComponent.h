#pragma once

#include <functional>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"

namespace seafront {

/// The cruise ship on the map.
/// Template: `_TweenPosition`; the looks `_ComeGo`, `_LeaveGo` and, at the pier, `_ShipBtn`, to which `_RemainGo` and
/// `_BubbleGo` add while it waits for the player; optionally `PathVector` (the open sea, the pier).
class ShipComponent final : public ComponentBase {
 public:
  enum class SelfState { IDLE = 0, COMING = 1, CANCLICK = 2, LEFT = 3 };

  SelfState CurState() const { return curState; }

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void ChangeState(SelfState state);
  void SetTappable(bool tappable);
  static void ClickShipBtn();
  void OnStageChanged();
  void ComeAnimation();
  void OnArrived();
  void OnVisitorsState(bool walkingOff);
  void Move(Vec2 start, Vec2 end, std::function<void()> arrived);
  void Reset();

  Vec2 OpenSea() const { return pathVector[0]; }
  Vec2 Pier() const { return pathVector[1]; }

  Ref<TweenPosition> tweenPosition;
  Ref<Node> comeGo;
  Ref<Node> leaveGo;
  Ref<Node> remainGo;
  Ref<Node> shipBtn;
  Ref<Node> bubbleGo;
  std::vector<Vec2> pathVector{{5530, -1050}, {3081, 717}};
  SelfState curState = SelfState::IDLE;
};

/// Makes its object take taps, so that they reach nothing behind it.
class CruiseComponent final : public ComponentBase {
 private:
  void OnComponentInit() override {
    Object().OnClick([] {});
  }
};

}  // namespace seafront
