#include "platform/input/HitTest.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/DrawOrder.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SortGroup.h"
#include "platform/widgets/Widget.h"

namespace seafront {
namespace {

/// Walks the tree as the drawing pass does. Alpha plays no part: an invisible blocker still blocks.
class HitSearch {
 public:
  explicit HitSearch(Vec2 screenPoint) : screenPoint(screenPoint) { Visit(Scene::Current().Top(), {}); }

  Collider* best = nullptr;

 private:
  /// What an object takes over from those above it.
  struct Inherited {
    Affine toWorld;
    std::optional<Vec2> point;  // The touch in the world of the panel's camera; none outside any panel.
    PanelOrder panel;
    bool sortsByY = false;
    std::optional<float> groupY;
    const Widget* widget = nullptr;  // A collider with no widget of its own lies on this one.
  };

  static bool Covers(const Rect& area, const Inherited& state) {
    const Vec2 size = state.toWorld.Bounds(area).Size();
    return size.x > 0 && size.y > 0 && area.Contains(state.toWorld.Inverse().Point(*state.point));
  }

  void Visit(const Node& node, Inherited state) {
    state.toWorld = state.toWorld * node.LocalTransform();
    ++placeInTree;
    if (const auto* panel = node.TryGet<Panel>(); panel != nullptr && !Enter(*panel, state)) return;
    if (const auto* group = node.TryGet<SortGroup>(); group != nullptr && group->Enabled()) {
      state.groupY = state.toWorld.origin.y;
    }
    if (const auto* widget = node.TryGet<Widget>()) state.widget = widget;
    if (auto* collider = node.TryGet<Collider>()) Consider(*collider, state);
    for (const auto& child : node.Children()) {
      if (child->ActiveSelf() && !child->IsDestroyed()) Visit(*child, state);
    }
  }

  /// False when the touch reaches nothing in the panel.
  bool Enter(const Panel& panel, Inherited& state) const {
    const Camera* camera = Camera::Of(panel.Object());
    if (!panel.Enabled() || camera == nullptr) return false;
    const size_t cameraIndex = std::ranges::find(cameras, camera) - cameras.begin();
    state = {.toWorld = state.toWorld,
             .point = camera->ScreenToWorld(screenPoint),
             .panel = {cameraIndex, panel.Layer(), panel.SortingOrder(), panel.Depth(), placeInTree},
             .sortsByY = panel.SortsByY()};
    return !panel.Clip() || Covers(*panel.Clip(), state);
  }

  void Consider(Collider& collider, const Inherited& state) {
    if (!collider.Enabled() || !state.point || !Covers(collider.Area(), state)) return;
    WidgetOrder within{.nearness = state.sortsByY ? -state.groupY.value_or(state.toWorld.origin.y) : 0,
                       .placeInTree = placeInTree};
    if (state.widget != nullptr) {
      within.layer = state.widget->Layer();
      within.depth = state.widget->Depth();
    }
    const std::pair order{state.panel, within};
    if (best != nullptr && order < bestOrder) return;
    best = &collider;
    bestOrder = order;
  }

  const Vec2 screenPoint;
  const std::vector<Camera*> cameras = Camera::All();
  size_t placeInTree = 0;
  std::pair<PanelOrder, WidgetOrder> bestOrder;
};

}  // namespace

Collider* ColliderAt(Vec2 screenPoint) { return HitSearch(screenPoint).best; }

}  // namespace seafront
