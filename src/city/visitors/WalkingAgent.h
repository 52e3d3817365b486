#pragma once

#include <string_view>
#include <vector>

#include "platform/navigation/NavigationMap.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Asks the path finder for its object's routes and hands the answers on. It moves nothing itself.
/// Template: `_map` (without it, the scene's current map).
class WalkingAgent final : public Component {
 public:
  /// Hears the answers, which may come during the request or later.
  class Listener {
   public:
    /// The route stands in `ActivePath`.
    virtual void OnPathComplete() = 0;
    /// There is no route to the target.
    virtual void PointIsValidCallBack(Vec2 /*target*/) {}

   protected:
    ~Listener() = default;
  };

  /// What a request was for; kept to be looked at in a debugger.
  struct Leg {
    int buildingId = 0;
    int queueIndex = 0;
    std::string_view className;
  };

  /// The agents that are switched on.
  static const std::vector<WalkingAgent*>& AllAgents();

  void Subscribe(Listener& listener) { listeners.push_back(&listener); }
  void Unsubscribe(Listener& listener) { std::erase(listeners, &listener); }

  /// Points are in world space, and `className` is a literal. False when there is no map, and then no answer follows;
  /// false also when the goal is not walkable, and then the answer is for the nearest point that is.
  bool SetDestination(Vec2 goal, int buildingId, int queueIndex, std::string_view className);
  void SetPath(const std::vector<Vec2>& path);
  /// Puts the object on walkable ground.
  void Restrict();

  NavigationMap* Map() const { return map ? map.Get() : NavigationMap::Current(); }
  bool HasPath() const { return !activePath.empty(); }
  const std::vector<Vec2>& ActivePath() const { return activePath; }
  /// Leaves out a first point on which the object stands.
  void SetActivePath(std::vector<Vec2> path);
  Vec2 TargetPos() const { return targetPos; }
  const Leg& LastLeg() const { return leg; }

 private:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<NavigationMap> map;
  std::vector<Listener*> listeners;
  std::vector<Vec2> activePath;
  Vec2 targetPos{};
  Leg leg;
};

}  // namespace seafront
