/*
 * Collects input as queued calls and plays them back in `Process`, which drives touches, presses,
 * drags, clicks, keyboard focus and finally gestures. A touch passes through `Begin`, `Move` and
 * `End`, and stays in the list for the rest of the frame in which it ended. The first finger's
 * hold on a collider is kept in `grip`, which exists only while that finger's touch has not ended.
 * Listeners and handlers run inside `Guard` of their node.
 */
#include "platform/input/Input.h"

#include "platform/input/Gestures.h"
#include "platform/input/HitTest.h"

namespace seafront {
namespace {

template <class Call>
void TellHandlers(Node& node, const Call& call) {
  // By index: a handler may add components.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    auto* handler = dynamic_cast<InputHandler*>(node.Components()[i].get());
    if (handler != nullptr && handler->IsLive()) node.Guard([&] { call(*handler); });
  }
}

}  // namespace

void Input::FingerDown(int finger, Vec2 point) {
  queue.emplace_back([=, this] { Begin(finger, point); });
}

void Input::FingerMove(int finger, Vec2 point) {
  queue.emplace_back([=, this] { Move(finger, point); });
}

void Input::FingerUp(int finger, Vec2 point) {
  queue.emplace_back([=, this] {
    // The lifting point counts as a last movement, which can still turn a tap into a drag.
    Move(finger, point);
    if (Touch* touch = FindTouch(finger)) End(*touch);
  });
}

void Input::CancelTouches() {
  queue.emplace_back([this] {
    if (grip) grip->mayClick = false;
    for (Touch& touch : touches) End(touch);
  });
}

void Input::Wheel(Vec2 point, float notches) {
  queue.emplace_back([=] {
    // The collider is looked up when the queue runs, so it reflects the scene at that time.
    const Collider* collider = ColliderAt(point);
    Scrollable* scrollable = collider != nullptr ? collider->Scrolls() : nullptr;
    scrollable != nullptr ? scrollable->Wheel(notches) : Gestures::Current().Wheel(notches);
  });
}

void Input::Type(std::string text) {
  queue.emplace_back([this, text = std::move(text)] {
    if (WantsText()) focus->Object().Guard([&] { focus->OnText(text); });
  });
}

void Input::Key(EditKey key) {
  queue.emplace_back([=, this] {
    if (WantsText()) focus->Object().Guard([&] { focus->OnKey(key); });
  });
}

void Input::Focus(InputHandler* handler) {
  // The new focus is in place before the old handler hears of its loss. Focusing the same handler
  // again tells it nothing.
  const Ref<InputHandler> old = std::exchange(focus, handler);
  if (old && old != focus) old->Object().Guard([&] { old->OnFocusLost(); });
}

void Input::Process() {
  // Ended touches were kept for one frame so that `Touches` and the gestures could see them.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches) {
    touch.phase = Touch::Phase::Held;
    std::shift_right(touch.earlier.begin(), touch.earlier.end(), 1);
    // Files last frame's movement in the history and starts this frame's at zero.
    touch.earlier.front() = std::exchange(touch.delta, {});
  }
  // The collider died or was switched off under the finger: the press ends and no click follows,
  // but a scrollable it had can still be dragged.
  if (grip && !(grip->collider && grip->collider->IsLive())) {
    grip->mayClick = false;
    SetPressed(false);
  }
  // The queue is swapped out first, so input that a handler adds waits for the next frame.
  for (const auto& event : std::exchange(queue, {})) event();
  // The touch is sure to be found, because `End` clears the grip of the finger it ends. Movements
  // were summed while the queue ran, so this is one drag a frame.
  if (grip) Drag(*FindTouch(grip->finger));
  Gestures::Current().Recognise(touches);
}

Touch* Input::FindTouch(int finger) {
  const auto found = std::ranges::find_if(
      touches, [finger](const Touch& touch) { return touch.finger == finger && touch.phase != Touch::Phase::Ended; });
  return found != touches.end() ? &*found : nullptr;
}

void Input::Begin(int finger, Vec2 point) {
  if (FindTouch(finger) != nullptr) return;
  // Two quick taps within one frame are not two fingers.
  if (std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; })) {
    touches.clear();
  }
  touches.push_back({.finger = finger, .start = point, .position = point});
  if (touches.size() > 1) {
    // A second finger rules out the click, but the first keeps its grip and can go on dragging.
    if (grip) grip->mayClick = false;
    return;
  }
  Collider* collider = ColliderAt(point);
  if (focus && (collider == nullptr || &collider->Object() != &focus->Object())) Focus(nullptr);
  if (collider == nullptr) return;
  grip = {.finger = finger, .collider = collider, .scrollable = collider->Scrolls()};
  // A touch that stops a fling neither shows as pressed nor clicks.
  grip->mayClick = !(grip->scrollable && grip->scrollable->Grab());
  SetPressed(grip->mayClick);
}

void Input::Move(int finger, Vec2 point) {
  Touch* touch = FindTouch(finger);
  if (touch == nullptr) return;
  // Moves within a frame add up: from 10 to 14 and then to 20 gives 10.
  touch->delta += point - std::exchange(touch->position, point);
  // Once dragged, a touch stays so, even if it returns to its start.
  touch->dragged = touch->dragged || Distance(touch->start, point) >= kDragDistance;
}

void Input::End(Touch& touch) {
  touch.phase = Touch::Phase::Ended;
  if (!grip || grip->finger != touch.finger) return;
  // The last movement goes out here, since `Process` drags only while there is a grip.
  Drag(touch);
  SetPressed(false);
  // The grip is emptied before anyone is told, so handlers of the release or click find no finger
  // held.
  const Grip ended = *std::exchange(grip, std::nullopt);
  if (ended.scrollable) ended.scrollable->LetGo(touch.dragged ? touch.Fling() : Vec2{});
  if (ended.mayClick && !touch.dragged && ended.collider && ended.collider->IsLive()) Click(ended.collider->Object());
}

void Input::Drag(const Touch& touch) {
  // Movement from frames before the threshold is not made up: 20 units and then 10 in the next
  // frame send only the 10.
  if (!touch.dragged || touch.delta == Vec2{}) return;
  if (grip->scrollable) {
    // Once the drag scrolls something, the collider no longer shows as pressed.
    SetPressed(false);
    grip->scrollable->Drag(touch.delta);
  }
  if (!grip->collider || !grip->collider->IsLive()) return;
  Node& node = grip->collider->Object();
  if (const auto listener = node.Listeners().drag) node.Guard([&] { listener(touch.delta); });
}

void Input::SetPressed(bool pressed) {
  // Repeated calls with the same value tell nobody. Needs a grip.
  if (std::exchange(grip->pressed, pressed) == pressed || !grip->collider) return;
  Node& node = grip->collider->Object();
  TellHandlers(node, [pressed](InputHandler& handler) { handler.OnPress(pressed); });
  if (const auto listener = node.Listeners().press) node.Guard([&] { listener(pressed); });
}

void Input::Click(Node& node) const {
  TellHandlers(node, [](InputHandler& handler) { handler.OnClick(); });
  const auto listener = node.Listeners().click;
  if (!listener) return;
  // The hook runs only if there is a click listener, and after the handlers. Both are called
  // through copies, so either may be replaced meanwhile.
  if (const auto hook = clickHook) node.Guard(hook);
  node.Guard(listener);
}

}  // namespace seafront
