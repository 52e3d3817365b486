#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/input/Touch.h"
#include "platform/scene/Component.h"

namespace seafront {

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, Diagonal = 5 };

/// What a gesture handler is told, in design units.
struct Gesture {
  SwipeDirection swipe = SwipeDirection::None;
  Vec2 deltaPosition{};  ///< The finger's movement in this frame; at the end of a swipe, its last speed per frame.
  float deltaPinch = 0;  ///< By how much the fingers' distance changed in this frame; never negative.
};

/// Recognises swipes and pinches anywhere on the screen, whatever collider lies under them.
class Gestures {
 public:
  /// `Swipe` comes in every frame of a drag, even while the finger rests. `PinchOut` is the fingers moving apart.
  enum class Kind { Swipe, SwipeEnd, PinchIn, PinchOut, PinchEnd, TwoFingerStart };
  using Handler = std::function<void(const Gesture&)>;

  static Gestures& Current() { return Runtime::Get<Gestures>(); }

  /// The subscription ends with its owner at the latest.
  void Subscribe(Kind kind, Component& owner, Handler handler);
  void Unsubscribe(const Component& owner);
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  // For `Input`.
  void Recognise(std::span<const Touch> touches);
  void Wheel(float notches);

 private:
  struct Subscription {
    Kind kind;
    Ref<Component> owner;
    Handler handler;
  };

  void RecognisePinch(const Touch& first, const Touch& second);
  void RecogniseSwipe(const Touch& touch);
  void SpendWheel();
  void Pinch(float change);
  void Send(Kind kind, const Gesture& gesture = {});

  std::vector<Subscription> subscriptions;
  bool enabled = true;
  std::optional<float> fingerDistance;  // While two fingers are down.
  bool pinched = false;                 // The finger that stays after a pinch does not swipe.
  std::optional<float> wheelPinch;      // What the wheel has yet to pinch.
};

}  // namespace seafront
