/*
 * Turns a goal into a route request on the navigation map and spreads the answer to the listeners.
 * SetDestination gives FindPath a callback into SetPath, which stores a found route and notifies;
 * SetActivePath replaces the route without notifying. Switching the component on or off updates
 * the shared list behind AllAgents.
 */
#include "city/visitors/WalkingAgent.h"

#include "platform/base/Runtime.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kSamePlace = 1e-5F;

struct EnabledAgents {
  std::vector<WalkingAgent*> all;
};

}  // namespace

const std::vector<WalkingAgent*>& WalkingAgent::AllAgents() { return Runtime::Get<EnabledAgents>().all; }

bool WalkingAgent::SetDestination(Vec2 goal, int buildingId, int queueIndex, std::string_view className) {
  leg = {buildingId, queueIndex, className};
  targetPos = goal;
  const NavigationMap* ground = Map();
  if (ground == nullptr) return false;
  const bool walkable = ground->PointIsValid(goal);
  // `walkable` keeps the verdict on the original goal, so a goal moved to the edge is still routed
  // but returns false.
  if (!walkable) targetPos = ground->GetCloserEdgePoint(goal);
  ground->FindPath(Object().WorldPosition(), targetPos, [this](const std::vector<Vec2>& path) { SetPath(path); });
  return walkable;
}

void WalkingAgent::SetPath(const std::vector<Vec2>& path) {
  const bool found = !path.empty();
  // An empty answer leaves the previous route in place, so HasPath may still be true after a
  // failure.
  if (found) activePath = path;
  // Loops over a copy, so a listener may unsubscribe inside its callback without invalidating the
  // iteration.
  for (Listener* listener : std::vector(listeners)) {
    found ? listener->OnPathComplete() : listener->PointIsValidCallBack(targetPos);
  }
}

void WalkingAgent::SetActivePath(std::vector<Vec2> path) {
  activePath = std::move(path);
  if (HasPath() && Distance(activePath.front(), Object().WorldPosition()) < kSamePlace) {
    activePath.erase(activePath.begin());
  }
}

void WalkingAgent::Restrict() {
  const NavigationMap* ground = Map();
  const Vec2 position = Object().WorldPosition();
  if (ground != nullptr && !ground->PointIsValid(position))
    Object().SetWorldPosition(ground->GetCloserEdgePoint(position));
}

void WalkingAgent::Bind(Fields& fields) { fields.Optional("_map", map); }

void WalkingAgent::OnEnable() { Runtime::Get<EnabledAgents>().all.emplace_back(this); }

void WalkingAgent::OnDisable() { std::erase(Runtime::Get<EnabledAgents>().all, this); }

}  // namespace seafront
