#pragma once

#include <string_view>
#include <vector>

#include "city/Facing.h"
#include "city/visitors/PeopleModel.h"
#include "city/visitors/WalkingAgent.h"
#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

class PeopleManager;

/// A person who walks the routes of its object's `WalkingAgent`, a fixed distance in each frame, under a parent that
/// stands still.
/// Template: `_Speed` (map units a frame), `_StopDistance`, `_PeopleSprList` (one sprite for each facing).
class Walker : public ComponentBase, protected WalkingAgent::Listener {
 public:
  static constexpr std::string_view PEOPLE_UP = "people_up_";
  static constexpr std::string_view PEOPLE_DWON = "people_down_";

  PeopleStatusType PeopleStatus() const { return peopleStatus; }
  void SetPeopleStatus(PeopleStatusType value) { peopleStatus = value; }

 protected:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPathComplete() override;

  /// Draws one of the visitors' looks.
  void PickLook();
  void Face(Vec2 from, Vec2 point);
  /// Waits in `Standby` until the route has come.
  void WalkTo(Vec2 goal, int buildingId, int queueIndex, std::string_view leg);
  void Follow(const std::vector<Vec2>& route);
  /// One frame's walking. True, once, in the frame after the route's last point was reached.
  bool Step();

  PeopleManager& People() const { return *peopleManager; }

  float speed = 2.5F;
  float stopDistance = 5;

 private:
  void Bounce(float height);

  PeopleStatusType peopleStatus = PeopleStatusType::Standby;
  int strideFrame = 0;
  std::vector<Vec2> path;
  size_t currentWaypoint = 0;
  // Kept at hand, so that a step need not look through other objects: in a crowd that is most of its cost.
  Node* figure = nullptr;  // The child that shows the present facing.
  Vec2 waypoint{};
  Vec2 worldPosition{};
  Affine toParent;
  PeopleManager* peopleManager = nullptr;
  Ref<WalkingAgent> agent;
  std::vector<Ref<Sprite>> peopleSprList;
};

}  // namespace seafront
