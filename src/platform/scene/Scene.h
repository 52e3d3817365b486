#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Owns the tree of objects and calls their components' hooks.
class Scene {
 public:
  Scene();
  ~Scene() { Clear(); }

  static Scene& Current() { return Runtime::Get<Scene>(); }

  /// A new empty object at the top of the tree.
  static Node& Create(std::string name) { return Current().top.AddChild(std::move(name)); }
  /// The first active object of that name, or null. "A/B" is an active child B of such an A.
  static Node* Find(std::string_view name);
  /// As `Find`, but raises when there is none.
  static Node& At(std::string_view name);
  /// As `Find`, but makes an empty object of that name when there is none.
  static Node& FindOrCreate(const std::string& name) {
    Node* found = Find(name);
    return found != nullptr ? *found : Create(name);
  }
  static Node* FindWithTag(std::string_view tag);
  /// The components of that kind on all active objects, in tree order.
  template <class T>
  static std::vector<T*> FindAll() {
    return Current().top.AllInChildren<T>();
  }

  /// The unnamed object whose children are the top of the tree.
  Node& Top() { return top; }
  /// Destroys every tree that holds no persistent object.
  void Unload();
  /// `action` runs when the player quits, before the components' quit hooks.
  void AtQuit(std::function<void()> action) { quitActions.push_back(std::move(action)); }
  /// How many routines, delayed calls and repeating calls are waiting.
  size_t JobCount() const { return scheduler.Count(); }

  // The steps of a frame, for the engine.
  void RunFixedUpdates() { RunPhase(Component::kFixedPhase, &Component::FixedUpdate); }
  void RunFirstFrameHooks();
  void RunUpdates() { RunPhase(Component::kUpdatePhase, &Component::Update); }
  void RunJobs() { scheduler.RunDue(); }
  void RunAnimations() { RunPhase(Component::kAnimatePhase, &Component::Animate); }
  void RunDestruction();
  void NotifyFocus(bool focused);
  void NotifyQuit();
  /// Drops everything without calling a hook, as the end of the process does.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void RunPhase(Component::Phase phase, void (Component::*hook)());
  void DropIdle(Component::Phase phase);

  Node top{""};
  Scheduler scheduler;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Component*>, Component::kPhaseCount> phases;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::function<void()>> quitActions;
};

}  // namespace seafront
