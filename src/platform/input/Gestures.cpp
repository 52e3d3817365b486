/*
 * Turns each frame's touches and wheel notches into gestures for subscribers. `Recognise` first
 * spends part of the stored wheel movement, then treats two or more touches as a pinch and a
 * single one as a swipe. Wheel and fingers both go through `Pinch`, so handlers cannot tell them
 * apart. State carries over between frames: the last finger distance, the wheel's remainder, and
 * whether the remaining finger comes from a pinch.
 */
#include "platform/input/Gestures.h"

namespace seafront {
namespace {

// Six notches cross the map camera's whole range of zoom, each eased over a few frames.
constexpr float kPinchPerNotch = 60;
constexpr float kWheelPinchShare = 0.25F;
constexpr float kLastWheelPinch = 2;

// The camera all but drops the lesser axis of a straight swipe, so only very straight ones count as such.
constexpr float kStraightSlope = 0.12F;

// With a slope of 0.12, a delta of (50, 5) is `Right` because 5 is at most 6, while (50, 10) is
// `Diagonal`.
Gesture SwipeOf(Vec2 delta) {
  const Vec2 extent{std::abs(delta.x), std::abs(delta.y)};
  auto direction = SwipeDirection::Diagonal;
  if (delta == Vec2{}) {
    direction = SwipeDirection::None;
  } else if (extent.y <= extent.x * kStraightSlope) {
    direction = delta.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  } else if (extent.x <= extent.y * kStraightSlope) {
    direction = delta.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
  }
  return {.swipe = direction, .deltaPosition = delta};
}

}  // namespace

void Gestures::Subscribe(Kind kind, Component& owner, Handler handler) {
  // Subscriptions whose owner is gone are cleared out here; until then `Send` skips them.
  std::erase_if(subscriptions, [](const Subscription& old) { return !old.owner; });
  subscriptions.push_back({kind, owner, std::move(handler)});
}

void Gestures::Unsubscribe(const Component& owner) {
  std::erase_if(subscriptions, [&owner](const Subscription& old) { return old.owner.Get() == &owner; });
}

void Gestures::Recognise(std::span<const Touch> touches) {
  SpendWheel();
  if (touches.size() >= 2) return RecognisePinch(touches[0], touches[1]);
  // Only a new touch or an empty screen allows swipes again.
  if (touches.empty() || touches[0].phase == Touch::Phase::Began) pinched = false;
  if (!touches.empty() && !pinched) RecogniseSwipe(touches[0]);
}

void Gestures::Wheel(float notches) {
  if (!wheelPinch) Send(Kind::TwoFingerStart);
  // Notches add to what is still unspent, so opposite ones cancel out.
  wheelPinch = wheelPinch.value_or(0) + notches * kPinchPerNotch;
}

void Gestures::RecognisePinch(const Touch& first, const Touch& second) {
  pinched = true;
  const float distance = Distance(first.position, second.position);
  // The first frame with two fingers has no earlier distance to compare, so it sends only the
  // start.
  if (const auto before = std::exchange(fingerDistance, distance)) {
    Pinch(distance - *before);
  } else {
    Send(Kind::TwoFingerStart);
  }
  if (first.phase != Touch::Phase::Ended && second.phase != Touch::Phase::Ended) return;
  fingerDistance.reset();
  Send(Kind::PinchEnd);
}

void Gestures::RecogniseSwipe(const Touch& touch) {
  if (!touch.dragged) return;
  if (touch.phase == Touch::Phase::Ended) return Send(Kind::SwipeEnd, SwipeOf(touch.Fling()));
  Send(Kind::Swipe, SwipeOf(touch.delta));
}

void Gestures::SpendWheel() {
  if (!wheelPinch) return;
  // One notch is 60: the frames send 15, then 11.25 and so on, until after twelve of them about
  // 1.9 is left, which the thirteenth sends whole before the end.
  const bool last = std::abs(*wheelPinch) <= kLastWheelPinch;
  const float change = last ? *wheelPinch : *wheelPinch * kWheelPinchShare;
  *wheelPinch -= change;
  Pinch(change);
  if (!last) return;
  wheelPinch.reset();
  Send(Kind::PinchEnd);
}

void Gestures::Pinch(float change) {
  if (change != 0) Send(change > 0 ? Kind::PinchOut : Kind::PinchIn, {.deltaPinch = std::abs(change)});
}

void Gestures::Send(Kind kind, const Gesture& gesture) {
  // Recognition goes on while disabled; only the sending stops.
  if (!enabled) return;
  // A handler may subscribe or unsubscribe.
  for (const auto& subscription : std::vector(subscriptions)) {
    // The owner is checked again because an earlier handler in this loop may have destroyed it.
    if (subscription.kind != kind || !subscription.owner) continue;
    subscription.owner->Object().Guard([&] { subscription.handler(gesture); });
  }
}

}  // namespace seafront
