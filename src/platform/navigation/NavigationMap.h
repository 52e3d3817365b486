#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/navigation/WalkableArea.h"
#include "platform/scene/Component.h"

namespace seafront {

/// A walkable area placed in the scene. Its outlines are local to the object; questions and answers are in world
/// coordinates.
/// Template: `area` (the path of the outlines' file, without its extension).
class NavigationMap final : public Component {
 public:
  using RouteCallback = std::function<void(const std::vector<Vec2>& route)>;

  /// The live map that was enabled last, or null.
  static NavigationMap* Current();

  void SetArea(WalkableArea value) { area = std::move(value); }

  bool PointIsValid(Vec2 point) const;
  /// Always a point for which `PointIsValid` holds.
  Vec2 GetCloserEdgePoint(Vec2 point) const;
  /// Answers at once with the points from `start` to `goal`, or with none when there is no way.
  void FindPath(Vec2 start, Vec2 goal, const RouteCallback& answer) const;

 private:
  void Bind(Fields& fields) override;
  void OnEnable() override;

  std::optional<WalkableArea> area;
};

}  // namespace seafront
