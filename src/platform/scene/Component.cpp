/*
 * Turns changes of a component's switch, its object's activity and its retirement into hook calls.
 * All three meet in Refresh(), which compares the wanted state with `live` and acts only on a
 * difference. Going live also enlists the component with the scene for its per-frame hooks.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace seafront {

void Component::SetEnabled(bool value) {
  enabled = value;
  if (node != nullptr) Refresh();
}

void Component::Remove() { Scene::Current().doomedComponents.emplace_back(this); }

void Component::SetAnimating(bool animating) {
  // Switching off only sets the mark; the scene takes the entry off its list later, in DropIdle().
  ignores[kAnimatePhase] = !animating;
  if (animating && live) Scene::Current().Enlist(*this);
}

// Any hook may switch the component or its object again, so the state is read anew after each.
void Component::Refresh() {
  if (!awoken && !retired && node->ActiveInHierarchy()) {
    awoken = true;
    node->Guard([this] { Awake(); });
  }
  if (live == (enabled && !retired && node->ActiveInHierarchy())) return;
  // Flipped before the hook runs, so that a SetEnabled() inside it compares with the new state.
  live = !live;
  if (live) Scene::Current().Enlist(*this);
  node->Guard([this] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  // Set before Refresh(), which then wants the component off: OnDisable() comes ahead of
  // OnDestroy(), and a second call returns at once.
  if (std::exchange(retired, true)) return;
  Refresh();
  if (awoken) node->Guard([this] { OnDestroy(); });
  StopAllRoutines();
  CancelCalls();
}

Job Component::StartRoutine(Routine routine) {
  if (retired || !node->ActiveInHierarchy()) return {};
  hasRoutines = true;
  return Scene::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Scene::Current().scheduler.Stop(*this, Scheduler::Kind::Routines);
}

Job Component::Delay(float seconds, std::function<void()> call) { return Repeat(seconds, 0, std::move(call)); }

Job Component::Repeat(float firstAfter, float interval, std::function<void()> call) {
  if (retired || !call) return {};
  hasCalls = true;
  return Scene::Current().scheduler.Call(*this, firstAfter, interval, std::move(call));
}

void Component::CancelCalls() {
  if (std::exchange(hasCalls, false)) Scene::Current().scheduler.Stop(*this, Scheduler::Kind::Calls);
}

}  // namespace seafront
