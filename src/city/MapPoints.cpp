/*
 * Looks up named point lists in the resource pool and raises if one is missing.
 */
#include "city/MapPoints.h"

#include "platform/base/Error.h"
#include "ui/resources/ResourcePool.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {

const std::vector<Vec2>& MapPoints::Named(const std::string& name) {
  const PositionDefine* list = ResourcePool::Instance().GetPosConfig(name);
  if (list == nullptr) Raise("the point list {} is missing", name);
  return list->PosDefineModelList;
}

std::vector<Vec2> MapPoints::InWorld(const std::string& name) {
  // The points are copied before scaling; scaling the pool's own list would enlarge it again on
  // every call.
  std::vector<Vec2> points = Named(name);
  for (Vec2& point : points) point *= ResourcesHelper::MapRootScale();
  return points;
}

}  // namespace seafront
