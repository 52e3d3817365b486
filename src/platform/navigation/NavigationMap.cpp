/*
 * Places a WalkableArea in the scene by converting world points to the object's local space,
 * asking the area, and converting the answers back. An area must have come from Bind or SetArea
 * before any question, or reading the optional throws.
 */
#include "platform/navigation/NavigationMap.h"

#include "platform/base/Runtime.h"
#include "platform/resources/Resources.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

struct CurrentNavigationMap {
  Ref<NavigationMap> map;
};

}  // namespace

NavigationMap* NavigationMap::Current() {
  NavigationMap* map = Runtime::Get<CurrentNavigationMap>().map.Get();
  // When the map enabled last is no longer live the answer is null; an earlier map is not looked
  // for.
  return map != nullptr && map->IsLive() ? map : nullptr;
}

bool NavigationMap::PointIsValid(Vec2 point) const { return area.value().Contains(Object().ToLocal(point)); }

Vec2 NavigationMap::GetCloserEdgePoint(Vec2 point) const {
  return Object().ToWorld(area.value().ClosestEdgePoint(Object().ToLocal(point)));
}

void NavigationMap::FindPath(Vec2 start, Vec2 goal, const RouteCallback& answer) const {
  const Affine toWorld = Object().WorldTransform();
  const Affine toLocal = toWorld.Inverse();
  std::vector<Vec2> route = area.value().Route(toLocal.Point(start), toLocal.Point(goal));
  if (!route.empty()) {
    for (Vec2& point : route) point = toWorld.Point(point);
    // The exact end points replace the converted ones, which may have drifted by rounding.
    route.front() = start;
    route.back() = goal;
  }
  // The callback runs before this returns, also with an empty route.
  answer(route);
}

void NavigationMap::Bind(Fields& fields) {
  std::string path;
  fields.Required("area", path);
  const auto text = Runtime::GetHost().resources->Read(path + ".json");
  if (!text) fields.Fail("there is no walkable area " + path);
  area = WalkableArea::FromJson(*text);
}

void NavigationMap::OnEnable() { Runtime::Get<CurrentNavigationMap>().map = this; }

}  // namespace seafront
