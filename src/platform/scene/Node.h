#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace seafront {

class Component;

/// What an object does when its collider is touched. There is one listener of each kind; a new one replaces it.
struct TouchListeners {
  std::function<void()> click;
  std::function<void(bool pressed)> press;
  std::function<void(Vec2 delta)> drag;  ///< The finger's movement in this frame, in design units.
};

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// One object of the scene's tree: a name, a place relative to its parent, and the components that make it something.
class Node final : public Referable {
 public:
  explicit Node(std::string name);
  ~Node();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// The names from the top of the tree down to this object, joined by "/".
  std::string Path() const;

  /// The object's own switch.
  bool ActiveSelf() const { return activeSelf; }
  /// Whether the object and all above it are switched on.
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  /// The object and everything below it go at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return doomed; }
  /// Keeps the tree that this object belongs to when another scene is loaded.
  void SetPersistent() { persistent = true; }

  Vec2 Position() const { return position; }
  void SetPosition(Vec2 value) { position = value; }
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  /// In degrees, anticlockwise.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }
  /// Fades the object together with everything below it.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  Affine LocalTransform() const;
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }

  /// Which camera sees the object: its own layer, else that of the nearest object above with one, else 0.
  int CameraLayer() const;
  void SetCameraLayer(int layer) { cameraLayer = layer; }

  /// Null at the top of the tree.
  Node* Parent() const;
  /// Makes this the last child of `newParent` (null: the top of the tree). Its local values stay as they are.
  void SetParent(Node* newParent);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  Node& AddChild(std::string childName);
  /// The object at "Child/Grandchild" (".." goes up, "." stays), switched on or not; null when there is none.
  Node* Find(std::string_view path);
  /// As `Find`, but raises when there is none.
  Node& At(std::string_view path);
  /// Calls `visit` for this object and all below it, parents first, in child order.
  void ForEach(Inactive inactive, const std::function<void(Node&)>& visit);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// Adds a component, whose creation hook runs at once when the object is active.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Component& Attach(std::unique_ptr<Component> component);

  /// The first component of that kind, or null.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// As `TryGet`, but raises when there is none.
  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    if (found == nullptr) RaiseMissing(typeid(T));
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = TryGet<T>();
    return found != nullptr ? *found : Add<T>();
  }
  /// The nearest component of that kind on this object or above it, or null.
  template <class T>
  T* InParents() const {
    for (const Node* node = this; node != nullptr; node = node->parent) {
      if (T* found = node->TryGet<T>()) return found;
    }
    return nullptr;
  }
  /// The components of that kind on this object and below it, in tree order.
  template <class T>
  std::vector<T*> AllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    ForEach(inactive, [&all](Node& node) {
      for (const auto& component : node.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  template <class T>
  T* InChildren(Inactive inactive = Inactive::Skip) {
    const auto all = AllInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

  /// The listeners hear nothing unless the object has a collider.
  void OnClick(std::function<void()> listener) { Listeners().click = std::move(listener); }
  void OnPress(std::function<void(bool pressed)> listener) { Listeners().press = std::move(listener); }
  void OnDrag(std::function<void(Vec2 delta)> listener) { Listeners().drag = std::move(listener); }
  TouchListeners& Listeners();

  /// Runs game code on this object's behalf: what it throws is logged with the object's path, and the frame goes on.
  template <class Action>
  void Guard(Action&& action) const {
    try {
      action();
    } catch (const std::exception& error) {
      Report(error);
    }
  }

 private:
  friend class Component;
  friend class Scene;

  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  std::unique_ptr<Node> Detach();
  [[noreturn]] void RaiseMissing(const std::type_info& type) const;
  void Report(const std::exception& error) const;

  // What the drawing pass reads comes first, to share cache lines.
  Vec2 position{};
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool persistent = false;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Node* parent = nullptr;
  std::optional<int> cameraLayer;
  std::string name;
  std::string tag;
  std::unique_ptr<TouchListeners> listeners;
};

/// A type's name as it is written in the code, for error texts.
std::string TypeName(const std::type_info& type);

}  // namespace seafront
