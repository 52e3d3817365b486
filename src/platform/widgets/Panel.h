#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace seafront {

/// Draws the widgets below it, down to the next panel, as one group, and may clip them and their touches.
/// Panels draw by layer, then sorting order, then depth, then in tree order.
/// Template: `depth`, `sortingOrder`, `layer`, `clip` (a size), `clipCentre`, `sortByY`.
class Panel final : public Component {
 public:
  Panel() : Component(DrawRole::Panel) {}

  int Depth() const { return depth; }
  void SetDepth(int value) { depth = value; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  /// A higher layer stays above every window, whatever order the window manager hands out.
  int Layer() const { return layer; }
  /// Whether what stands lower on the screen is drawn in front.
  bool SortsByY() const { return sortByY; }

  /// The clipping rectangle in the panel's own space, before its offset.
  const std::optional<Rect>& ClipRegion() const { return clipRegion; }
  void SetClipRegion(const Rect& region) { clipRegion = region; }
  /// Moves the clipping rectangle. A scroll view moves its panel one way and this the other.
  Vec2 ClipOffset() const { return clipOffset; }
  void SetClipOffset(Vec2 value) { clipOffset = value; }
  /// The region moved by the offset.
  std::optional<Rect> Clip() const;

  /// Where this panel's own render queues begin, for materials that must draw in step with it.
  int StartingRenderQueue() const { return kFirstRenderQueue + depth; }

 private:
  static constexpr int kFirstRenderQueue = 3000;

  void Bind(Fields& fields) override;

  int depth = 0;
  int sortingOrder = 0;
  int layer = 0;
  bool sortByY = false;
  std::optional<Rect> clipRegion;
  Vec2 clipOffset{};
};

}  // namespace seafront
