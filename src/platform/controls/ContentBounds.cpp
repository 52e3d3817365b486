/*
 * Measures a node by mutual recursion: without a widget or a clip, `ContentBounds` asks
 * `ChildrenBounds`, which asks `ContentBounds` for each live child. A widget or a clip ends the
 * descent.
 */
#include "platform/controls/ContentBounds.h"

#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace seafront {

std::optional<Rect> ContentBounds(const Node& node) {
  if (const auto* widget = node.TryGet<Widget>()) return widget->Bounds();
  if (const auto* panel = node.TryGet<Panel>(); panel != nullptr && panel->Clip()) return panel->Clip();
  return ChildrenBounds(node);
}

std::optional<Rect> ChildrenBounds(const Node& node) {
  std::optional<Rect> all;
  for (const auto& child : node.Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    const auto own = ContentBounds(*child);
    // A zero rectangle would stretch the union to the child's position.
    if (!own || *own == Rect{}) continue;
    const Rect bounds = child->LocalTransform().Bounds(*own);
    all = all ? all->Union(bounds) : bounds;
  }
  return all;
}

}  // namespace seafront
