#pragma once

#include "core/base/Singleton.h"
#include "ui/pools/PoolSpawn.h"

namespace seafront::inline Pool {

/// The way to the pools of objects that come and go often: one holder for the windows and one for the map.
class PoolManager : public Singleton<PoolManager> {
 public:
  static constexpr std::string_view POOL_SPAWN = "pool/PoolSpawn";
  static constexpr std::string_view POOL_SPAWN_MAP = "pool/MapPoolSpawn";

  void Init();

  /// A free copy under `parent`; empty when no holder has the type.
  Ref<Node> Spawn(PoolType type, Vec2 starPos, Node& parent);
  Ref<Node> Spawn(PoolType type, Node& parent) { return Spawn(type, {0, 0}, parent); }
  /// The copy's component of that kind; raises when there is no copy or no such component.
  template <class T>
  T& Spawn(PoolType type, Node& parent) {
    return Spawn(type, parent)->Get<T>();
  }

  void Recycle(PoolType type, Node& go);
  /// Takes back every copy of the type and destroys them all.
  void RecycleAll(PoolType type);

 private:
  PoolPrefab* PoolOf(PoolType type) const;

  Ref<PoolSpawn> poolSpawn;
  Ref<PoolSpawn> mapPoolSpawn;
};

}  // namespace seafront::inline Pool
