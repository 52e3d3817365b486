/*
 * Moves a figure along a route and shows the sprite for its direction. `WalkTo` asks the agent for
 * a route, `OnPathComplete` hands it to `Follow`, and from then on the derived class calls `Step`
 * in each frame until it returns true. Positions are tracked in world space and converted for the
 * parent on each step.
 */
#include "city/visitors/Walker.h"

#include <array>

#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "core/utils/RandomUtils.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

constexpr size_t kFacings = 4;
/// How high the figure is in each frame of a stride.
constexpr std::array kStride{0.0F, 0.9F, 1.7F, 2.4F, 2.9F, 3.2F, 3.3F, 3.2F, 2.9F, 2.4F, 1.7F, 0.9F};

}  // namespace

void Walker::Bind(Fields& fields) {
  fields.Optional("_Speed", speed);
  fields.Optional("_StopDistance", stopDistance);
  fields.Required("_PeopleSprList", peopleSprList);
  if (peopleSprList.size() != kFacings) fields.Fail("_PeopleSprList needs one sprite for each of the four facings");
  // Set before any turn, so that `Bounce` has a figure to move from the start.
  figure = &peopleSprList[R_D]->Object();
}

void Walker::OnComponentAwake() {
  // `Step` compares this with world distances, so the map's scale is worked in once.
  stopDistance *= ResourcesHelper::MapRootScale();
  agent = Object().Get<WalkingAgent>();
  peopleManager = &InstanceManager::PeopleManager();
}

void Walker::OnEnable() { agent->Subscribe(*this); }

void Walker::OnDisable() {
  // The agent is found in `OnComponentAwake`; an object switched off before that has none.
  if (agent) agent->Unsubscribe(*this);
}

void Walker::PickLook() {
  const int look = RandomUtils::GetRamdomInList(People().PeopleIdList);
  for (const int side : {R_U, R_D, L_U, L_D}) {
    peopleSprList[side]->SetSpriteName(Format("{0}{1}", side == R_U || side == L_U ? PEOPLE_UP : PEOPLE_DWON, look));
    peopleSprList[side]->MakePixelPerfect();
  }
}

void Walker::Face(Vec2 from, Vec2 point) {
  // A route begins where the walker stands, and turning to that point would be a flicker.
  if (point == from) return;
  const Facing facing = FacingAlong(point - from);
  for (const int side : {R_U, R_D, L_U, L_D}) peopleSprList[side]->Object().SetActive(side == facing);
  figure = &peopleSprList[facing]->Object();
  // The sprite now shown may still be raised from an earlier stride.
  Bounce(0);
}

void Walker::Bounce(float height) { figure->SetPosition({0, height}); }

void Walker::WalkTo(Vec2 goal, int buildingId, int queueIndex, std::string_view leg) {
  // Must come before the request: a route delivered at once sets `Wayfinding`, which this would
  // overwrite.
  peopleStatus = PeopleStatusType::Standby;
  agent->SetDestination(goal, buildingId, queueIndex, leg);
}

void Walker::OnPathComplete() {
  if (agent->HasPath()) Follow(agent->ActivePath());
}

void Walker::Follow(const std::vector<Vec2>& route) {
  path = route;
  currentWaypoint = 0;
  worldPosition = Object().WorldPosition();
  toParent = Object().Parent() != nullptr ? Object().Parent()->WorldTransform().Inverse() : Affine();
  waypoint = path.at(0);
  Face(worldPosition, waypoint);
  peopleStatus = PeopleStatusType::Wayfinding;
}

bool Walker::Step() {
  if (path.empty()) return false;
  // The index runs past the end when the last point is reached, so the next call lands here;
  // emptying the path keeps the arrival from being reported twice.
  if (currentWaypoint >= path.size()) {
    path.clear();
    Bounce(0);
    return true;
  }
  worldPosition = MoveTowards(worldPosition, waypoint, speed * People().StepPerSpeed());
  Object().SetPosition(toParent.Point(worldPosition));
  strideFrame = (strideFrame + 1) % static_cast<int>(kStride.size());
  Bounce(kStride[strideFrame]);
  if (Distance(worldPosition, waypoint) <= stopDistance && ++currentWaypoint < path.size()) {
    waypoint = path[currentWaypoint];
    Face(worldPosition, waypoint);
  }
  return false;
}

}  // namespace seafront
