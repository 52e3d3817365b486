/*
 * Chooses and orders the children that a layout places, and runs the layouts of a branch when it
 * starts.
 */
#include "platform/controls/Layout.h"

#include <ranges>

#include "platform/templates/Fields.h"

namespace seafront {

std::vector<Node*> Layout::ChildList() const {
  std::vector<Node*> list;
  for (const auto& child : Object().Children()) {
    if (!child->IsDestroyed() && (child->ActiveSelf() || !hideInactive)) list.push_back(child.get());
  }
  // The sort is stable, so children of equal name keep their order in the scene.
  if (sortByName) std::ranges::stable_sort(list, {}, &Node::Name);
  return list;
}

// Layouts that override this call it first, or these two attributes would go unread.
void Layout::Bind(Fields& fields) {
  fields.Optional("sortByName", sortByName);
  fields.Optional("hideInactive", hideInactive);
}

// Inner layouts first: the outer ones measure them.
void Layout::Start() {
  const auto layouts = Object().AllInChildren<Layout>();
  for (Layout* layout : std::views::reverse(layouts)) layout->Reposition();
}

}  // namespace seafront
