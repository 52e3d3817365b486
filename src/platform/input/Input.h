#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/input/Collider.h"
#include "platform/input/InputHandler.h"
#include "platform/input/Touch.h"

namespace seafront {

/// Queues what the player does and hands it to the scene at the start of the next frame.
/// Points are in design units from the screen's centre, y up. Only the first finger down presses a collider.
class Input {
 public:
  /// A finger that gets this far from where it came down drags, and no longer taps.
  static constexpr float kDragDistance = 28;

  static Input& Current() { return Runtime::Get<Input>(); }

  // For whoever owns the screen. Moving or lifting a finger that is not down does nothing.
  void FingerDown(int finger, Vec2 point);
  void FingerMove(int finger, Vec2 point);
  void FingerUp(int finger, Vec2 point);
  /// Lifts all fingers without a click, as when the window loses the focus.
  void CancelTouches();
  /// Scrolls the list under `point`, else pinches. Notches above zero are away from the player: up, or closer.
  void Wheel(Vec2 point, float notches);
  void Type(std::string text);
  void Key(EditKey key);

  /// The fingers of this frame in the order in which they came down, those that have just lifted included.
  std::span<const Touch> Touches() const { return touches; }
  /// The finger that is down now will not click when it lifts.
  void CancelClick() {
    if (grip) grip->mayClick = false;
  }
  /// `hook` runs before every click listener.
  void SetClickHook(std::function<void()> hook) { clickHook = std::move(hook); }
  /// Gives the keyboard to `handler`, or to nobody. A touch on another object takes it away.
  void Focus(InputHandler* handler);
  bool WantsText() const { return focus && focus->IsLive(); }

  /// The first step of a frame.
  void Process();

 private:
  /// What the first finger holds.
  struct Grip {
    int finger;
    Ref<Collider> collider;
    Ref<Scrollable> scrollable;
    bool pressed = false;
    bool mayClick = true;
  };

  Touch* FindTouch(int finger);
  void Begin(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void End(Touch& touch);
  void Drag(const Touch& touch);
  void SetPressed(bool pressed);
  void Click(Node& node) const;

  std::vector<std::function<void()>> queue;
  std::vector<Touch> touches;
  std::optional<Grip> grip;
  Ref<InputHandler> focus;
  std::function<void()> clickHook;
};

}  // namespace seafront
