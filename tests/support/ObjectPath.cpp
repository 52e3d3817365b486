/*
 * Resolves a harness path step by step from the scene's top. The matches of one step are the
 * parents searched by the next, so a step that finds nothing leaves the result empty.
 */
#include "support/ObjectPath.h"

#include "platform/base/Error.h"
#include "platform/scene/Scene.h"
#include "platform/templates/FieldValues.h"

namespace seafront {
namespace {

// Walks depth first and notes a parent before its children. A child passed over as destroyed or
// inactive hides all that is below it.
void CollectNamed(const Node& parent, std::string_view name, Inactive inactive, std::vector<Node*>& found) {
  for (const auto& child : parent.Children()) {
    if (child->IsDestroyed() || (inactive == Inactive::Skip && !child->ActiveSelf())) continue;
    const std::string_view own = child->Name();
    const bool named = own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
    // Parents from the step before may lie inside one another and reach the same node twice, which
    // would upset counts and indices.
    if (named && std::ranges::find(found, child.get()) == found.end()) found.push_back(child.get());
    CollectNamed(*child, name, inactive, found);
  }
}

}  // namespace

std::vector<Node*> MatchObjects(std::string_view path, Inactive inactive) {
  std::vector<Node*> matches{&Scene::Current().Top()};
  for (const std::string_view step : Tokens(path, "/")) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    const bool indexed = bracket != std::string_view::npos;
    std::vector<Node*> below;
    for (const Node* match : matches) {
      CollectNamed(*match, step.substr(0, bracket), indexed ? Inactive::Skip : inactive, below);
    }
    if (indexed) {
      size_t index = 0;
      // In "Row[2]" the bracket is at 3 and the size is 6, so one character is read from position
      // 4.
      if (!ParseField(step.substr(bracket + 1, step.size() - bracket - 2), index)) Raise("bad index in \"{}\"", path);
      below = index < below.size() ? std::vector{below[index]} : std::vector<Node*>();
    }
    matches = std::move(below);
  }
  return matches;
}

}  // namespace seafront
