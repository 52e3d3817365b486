/*
 * Holds the object tree: activity, transforms, parentage and lookup by path. A parent owns its
 * children, and the scene's hidden top node owns the outermost ones; Parent() hides that node, so
 * paths and ".." end below it. A change of switch or parent goes through RefreshActivity(), which
 * first marks the subtree and then lets the affected components run their hooks. Destroy() only
 * queues the object, and Scene::RunDestruction() takes it out of the tree.
 */
#include "platform/scene/Node.h"

#include <cxxabi.h>

#include <cstdlib>
#include <numbers>

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace seafront {

void RaiseEmptyRef() { Raise("a reference is empty or its object has been destroyed"); }

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it is released with free.
  const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string name = text ? text.get() : type.name();
  // "seafront::Camera" becomes "Camera". Without a colon rfind gives npos, and npos + 1 wraps to
  // 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

Node::Node(std::string name) : name(std::move(name)) {}

// Defined here because destroying the components needs the complete Component type, which the
// header only declares.
Node::~Node() = default;

std::string Node::Path() const { return Parent() != nullptr ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  RefreshActivity();
}

// The whole subtree is switched before any hook runs, so that every hook sees the final state.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf && parent != nullptr && parent->activeInHierarchy;
  // What lies below depends on this object only through this flag, so an unchanged flag ends the
  // walk. Switching off a child of an inactive parent, for example, triggers no hooks.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) {
    // Routines end here, before any OnDisable() runs; delayed calls are left alone.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->MarkActivity(affected);
}

void Node::Destroy() {
  // The flag lets an object into the queue only once, however often it is destroyed.
  if (!std::exchange(doomed, true)) Scene::Current().doomedNodes.emplace_back(this);
}

Affine Node::LocalTransform() const {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float angle = rotation * std::numbers::pi_v<float> / 180;
  const Vec2 right{std::cos(angle), std::sin(angle)};
  // The second axis is the first turned by a quarter. At 90 degrees `right` is (0, 1) and the
  // other axis (-1, 0), so a local point (1, 0) ends up above the position.
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Node::WorldTransform() const {
  return parent != nullptr ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
  // Carries one point upwards instead of multiplying whole transforms; the object's own rotation
  // and scale do not move its origin.
  Vec2 point = position;
  for (const Node* above = parent; above != nullptr; above = above->parent)
    point = above->LocalTransform().Point(point);
  return point;
}

void Node::SetWorldPosition(Vec2 world) { position = parent != nullptr ? parent->ToLocal(world) : world; }

int Node::CameraLayer() const {
  if (cameraLayer) return *cameraLayer;
  return parent != nullptr ? parent->CameraLayer() : 0;
}

Node* Node::Parent() const { return parent == &Scene::Current().Top() ? nullptr : parent; }

void Node::SetParent(Node* newParent) {
  if (newParent == nullptr) newParent = &Scene::Current().Top();
  // Walks up from the new parent. Meeting this object there would close a ring that owns itself
  // and hangs on no tree.
  for (const Node* above = newParent; above != nullptr; above = above->parent) {
    if (above == this) Raise("{} cannot be put below itself", Path());
  }
  auto self = Detach();
  newParent->children.push_back(std::move(self));
  parent = newParent;
  // Detach() leaves the activity flag as it was, so hooks run only if the new place changes it.
  RefreshActivity();
}

// Hands ownership to the caller; dropping the result destroys the object with all below it. Needs
// a parent to take it from.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  return self;
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent = this;
  // A new object is switched on itself, so it takes over its parent's state; it has no components
  // yet that would need telling.
  child.activeInHierarchy = activeInHierarchy;
  return child;
}

Node* Node::Find(std::string_view path) {
  Node* node = this;
  for (const std::string_view step : Tokens(path, "/")) {
    if (step == "..") {
      node = node->Parent();
    } else if (step != ".") {
      // The first child of that name is followed, with no return to a later namesake if the rest
      // of the path fails there.
      const auto found = std::ranges::find(node->children, step, &Node::name);
      node = found != node->children.end() ? found->get() : nullptr;
    }
    if (node == nullptr) break;
  }
  return node;
}

Node& Node::At(std::string_view path) {
  Node* found = Find(path);
  if (found == nullptr) Raise("{} has no object \"{}\"", Path(), path);
  return *found;
}

void Node::ForEach(Inactive inactive, const std::function<void(Node&)>& visit) {
  // Everything below an inactive object is inactive too, so the whole branch can be skipped.
  if (inactive == Inactive::Skip && !activeInHierarchy) return;
  visit(*this);
  // NOLINTNEXTLINE(modernize-loop-convert): the visitor may add children.
  for (size_t i = 0; i < children.size(); ++i) children[i]->ForEach(inactive, visit);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // Set before Refresh(), which reads the object's activity and may run Awake() and OnEnable() at
  // once.
  attached.node = this;
  attached.Refresh();
  return attached;
}

TouchListeners& Node::Listeners() {
  if (!listeners) listeners = std::make_unique<TouchListeners>();
  return *listeners;
}

void Node::RaiseMissing(const std::type_info& type) const { Raise("{} has no {}", Path(), TypeName(type)); }

void Node::Report(const std::exception& error) const { Log::Error(fmt::format("{}: {}", Path(), error.what())); }

}  // namespace seafront
