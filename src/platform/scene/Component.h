#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scheduler.h"

namespace seafront {

class Fields;

/// A piece of behaviour or appearance on a scene object. The engine calls its hooks; it lives as long as the object.
class Component : public Referable {
 public:
  /// Lets the drawing pass, which visits every component in every picture, tell its own without a dynamic cast.
  enum class DrawRole : std::uint8_t { None, Panel, SortGroup, Widget };

  Component() = default;
  explicit Component(DrawRole drawRole) : drawRole(drawRole) {}
  virtual ~Component() = default;

  DrawRole RoleInDrawing() const { return drawRole; }

  /// The object that carries this component.
  Node& Object() const { return *node; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, and on an object that is active in the hierarchy.
  bool IsLive() const { return live; }
  /// Takes this component alone off its object, at the end of the frame.
  void Remove();

  /// Runs the routine at once up to its first wait. It stops when the object is deactivated, and does not start on an
  /// inactive one.
  Job StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Delayed and repeating calls go on while the object is inactive.
  Job Delay(float seconds, std::function<void()> call);
  Job Repeat(float firstAfter, float interval, std::function<void()> call);
  void CancelCalls();

 protected:
  /// Takes the component's values and references from its template. Other components may not be bound yet.
  virtual void Bind(Fields& /*fields*/) {}
  /// The whole template is bound and in its place, active or not; parents are told before their children.
  virtual void OnBuilt() {}
  /// Creation: the object is active for the first time.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Before the component's first frame.
  virtual void Start() {}
  // The per-frame hooks. Their empty versions sign off from their phase for good, so an override must not call them.
  virtual void FixedUpdate() { Ignore(kFixedPhase); }
  virtual void Update() { Ignore(kUpdatePhase); }
  /// After updates, routines and delayed calls: the turn of tweens, clips and particles.
  virtual void Animate() { Ignore(kAnimatePhase); }
  virtual void OnDisable() {}
  /// Only for a component whose `Awake` ran. The end of the process is no destruction.
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// Signs off from `Animate` while there is nothing to move, and on again.
  void SetAnimating(bool animating);

 private:
  friend class Node;
  friend class Scene;
  friend class TemplateBuilder;

  enum Phase : std::uint8_t { kFixedPhase, kUpdatePhase, kAnimatePhase, kPhaseCount };

  void Ignore(Phase phase) { ignores.at(phase) = true; }
  void Refresh();
  void Retire();

  Node* node = nullptr;
  DrawRole drawRole = DrawRole::None;
  bool enabled = true;
  bool live = false;
  bool awoken = false;
  bool started = false;
  bool retired = false;
  bool hasRoutines = false;
  bool hasCalls = false;
  std::array<bool, kPhaseCount> listed{};
  std::array<bool, kPhaseCount> ignores{};
};

}  // namespace seafront
