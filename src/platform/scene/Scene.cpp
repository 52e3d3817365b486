/*
 * Searches the active tree, runs the per-frame hooks and carries out destruction. A component
 * enters through Enlist() when it goes live: it waits in `unstarted` for its Start(), and has a
 * place in the list of each phase it has not signed off from. The phase lists hold plain pointers,
 * so components must leave them before their memory goes, which RunDestruction() and Clear() see
 * to by their order of steps.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Error.h"

namespace seafront {
namespace {

constexpr size_t kLookAhead = 4;
constexpr size_t kCacheLine = 64;
/// About as much of a component as a per-frame hook reads.
constexpr size_t kComponentBytes = 4 * kCacheLine;

void Prefetch(const void* object, size_t bytes) {
  // The bound is inclusive because an object need not begin on a cache line: 256 bytes may touch
  // five lines, at offsets 0, 64, 128, 192 and 256.
  for (size_t at = 0; at <= bytes; at += kCacheLine) __builtin_prefetch(static_cast<const char*>(object) + at);
}

// Searches depth first, testing an object before those below it. Inactive branches are skipped,
// and `parent` itself is not tested.
template <class Pick>
Node* FirstActive(const Node& parent, const Pick& pick) {
  for (const auto& child : parent.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (Node* found = pick(*child)) return found;
    if (Node* found = FirstActive(*child, pick)) return found;
  }
  return nullptr;
}

}  // namespace

// The top has no parent, and MarkActivity() would count it as inactive, so its flag is set by
// hand.
Scene::Scene() { top.activeInHierarchy = true; }

Node* Scene::Find(std::string_view name) {
  const std::string_view first = name.substr(0, name.find('/'));
  return FirstActive(Current().top, [&](Node& node) {
    // For "Menu/Play" each active "Menu" is tried in turn until one has an active "Play" below it.
    // Node::Find() also returns inactive objects, hence the check that follows.
    Node* found = node.Name() == first ? node.Find(name.substr(first.size())) : nullptr;
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
  });
}

Node& Scene::At(std::string_view name) {
  Node* found = Find(name);
  if (found == nullptr) Raise("the scene has no active object \"{}\"", name);
  return *found;
}

Node* Scene::FindWithTag(std::string_view tag) {
  return FirstActive(Current().top, [&](Node& node) { return node.Tag() == tag ? &node : nullptr; });
}

void Scene::Unload() {
  for (const auto& tree : top.children) {
    bool keep = false;
    // One persistent object anywhere in a tree, even an inactive one, keeps the whole tree.
    tree->ForEach(Inactive::Include, [&keep](const Node& node) { keep = keep || node.persistent; });
    if (!keep) tree->Destroy();
  }
  RunDestruction();
}

void Scene::Enlist(Component& component) {
  // A component switched off and on before its first frame is entered twice; `started` makes the
  // second entry harmless.
  if (!component.started) unstarted.emplace_back(&component);
  for (size_t phase = 0; phase < phases.size(); ++phase) {
    // An ignored phase is left before `listed` is touched, so the component can still be added
    // once it signs on again.
    if (component.ignores[phase] || std::exchange(component.listed[phase], true)) continue;
    phases[phase].push_back(&component);
  }
}

void Scene::RunFirstFrameHooks() {
  // Start() may bring new components to life, and the loop gives them their Start() in the same
  // call.
  while (!unstarted.empty()) {
    for (const auto& component : std::exchange(unstarted, {})) {
      // One that is not live is dropped here without being marked as started; Refresh() enlists it
      // again when it next goes live.
      if (!component || !component->live || std::exchange(component->started, true)) continue;
      component->node->Guard([&] { component->Start(); });
    }
  }
}

void Scene::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  const auto& list = phases[phase];
  bool anyIdle = false;
  // By index, and not past the present end: a hook may enlist more.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    // A crowd lies scattered in memory, so what the next hooks will read is asked for ahead of time.
    if (i + 2 * kLookAhead < count) {
      // The component is fetched eight places ahead and its object four ahead, because the
      // object's address has to be read from the component, which should have arrived by then. At
      // i = 0 these are entries 8 and 4.
      Prefetch(list[i + 2 * kLookAhead], kComponentBytes);
      Prefetch(list[i + kLookAhead]->node, kCacheLine);
    }
    Component& component = *list[i];
    if (component.live && component.started) component.node->Guard([&] { (component.*hook)(); });
    // Looked at after the hook, which may itself have signed off: an empty Update() is called once
    // and then leaves the list.
    anyIdle = anyIdle || !component.live || component.ignores[phase];
  }
  if (anyIdle) DropIdle(phase);
}

void Scene::DropIdle(Component::Phase phase) {
  std::erase_if(phases[phase], [phase](Component* component) {
    // The mark is cleared along with the entry; otherwise Enlist() would take the component for
    // listed and never add it again.
    component->listed[phase] = component->live && !component->ignores[phase];
    return !component->listed[phase];
  });
}

void Scene::RunDestruction() {
  if (doomedNodes.empty() && doomedComponents.empty()) return;

  // All hooks run before any memory goes: they may destroy more, and may still use what is about to go.
  std::vector<Ref<Node>> nodes;
  std::vector<Ref<Component>> components;
  const auto retireAll = [](Node& node) {
    bool any = false;
    for (Component* component : node.AllInChildren<Component>(Inactive::Include)) {
      any = any || !component->retired;
      component->Retire();
    }
    return any;
  };
  // Repeats until a pass finds no unretired component and no new entry in the queues. This also
  // catches components that a hook adds to an object already doomed.
  for (bool busy = true; busy;) {
    busy = false;
    for (auto& node : std::exchange(doomedNodes, {})) nodes.push_back(std::move(node));
    for (auto& component : std::exchange(doomedComponents, {})) components.push_back(std::move(component));
    for (const auto& component : components) component->Retire();
    // retireAll() stands first because `||` would skip it once `busy` is true.
    for (const auto& node : nodes) busy = retireAll(*node) || busy;
    busy = busy || !doomedNodes.empty() || !doomedComponents.empty();
  }

  // Retired components are no longer live, so this removes their plain pointers while the memory
  // still exists.
  for (const auto phase : {Component::kFixedPhase, Component::kUpdatePhase, Component::kAnimatePhase}) DropIdle(phase);
  for (const auto& component : components) {
    Component* gone = component.Get();
    // A component removed twice has two entries; after the first has freed it, the second
    // reference gives null.
    if (gone != nullptr) std::erase_if(gone->node->components, [gone](const auto& own) { return own.get() == gone; });
  }
  for (const auto& node : nodes) {
    // The discarded result frees the whole subtree. If a parent and its child are both doomed and
    // the parent goes first, the child's reference tests false here.
    if (node) node->Detach();
  }
}

void Scene::NotifyFocus(bool focused) {
  for (Component* component : FindAll<Component>()) {
    component->node->Guard([&] { component->OnApplicationFocus(focused); });
  }
}

void Scene::NotifyQuit() {
  for (const auto& action : std::exchange(quitActions, {})) top.Guard(action);
  for (Component* component : FindAll<Component>()) component->node->Guard([&] { component->OnApplicationQuit(); });
}

// Empties the scene without retiring anything, so no OnDisable() or OnDestroy() runs. The lists
// are cleared before the tree that they point into.
void Scene::Clear() {
  scheduler.Clear();
  phases = {};
  unstarted.clear();
  doomedNodes.clear();
  doomedComponents.clear();
  top.children.clear();
}

}  // namespace seafront
