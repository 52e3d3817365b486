/*
 * Sends a request for a pooled object to the first of two holders that has a pool of its type, the
 * window holder before the map one. Init must run first: until then both references are empty, so
 * Spawn yields an empty reference and Recycle does nothing.
 */
#include "ui/pools/PoolManager.h"

#include "platform/base/Error.h"
#include "platform/scene/Scene.h"
#include "ui/resources/ResourcePool.h"

namespace seafront::inline Pool {
namespace {

PoolSpawn& MakeHolder(std::string_view name, std::string_view parentTag) {
  const Template* prefab = ResourcePool::Instance().GetOtherPrefab(name);
  if (prefab == nullptr) Raise("the pool holder {} cannot be made", name);
  auto& holder = prefab->Instantiate(Scene::FindWithTag(parentTag)).Get<PoolSpawn>();
  holder.Init();
  return holder;
}

}  // namespace

void PoolManager::Init() {
  poolSpawn = MakeHolder(POOL_SPAWN, "Player");
  mapPoolSpawn = MakeHolder(POOL_SPAWN_MAP, "MainCamera");
}

Ref<Node> PoolManager::Spawn(PoolType type, Vec2 starPos, Node& parent) {
  PoolPrefab* pool = PoolOf(type);
  if (pool == nullptr) return nullptr;
  Node& copy = pool->Spawn(starPos, parent);
  // Park switched this copy off while it waited, so it must be switched on again before it is
  // handed out.
  if (IsMapKind(type)) copy.SetActive(true);
  return copy;
}

void PoolManager::Recycle(PoolType type, Node& go) {
  if (PoolPrefab* pool = PoolOf(type)) pool->Recycle(go);
}

void PoolManager::RecycleAll(PoolType type) {
  if (PoolPrefab* pool = PoolOf(type)) pool->RecycleAll();
}

PoolPrefab* PoolManager::PoolOf(PoolType type) const {
  for (const auto& holder : {poolSpawn, mapPoolSpawn}) {
    if (PoolPrefab* pool = holder ? holder->Find(type) : nullptr) return pool;
  }
  return nullptr;
}

}  // namespace seafront::inline Pool
