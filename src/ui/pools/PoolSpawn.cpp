/*
 * Builds the pools from the template's records in Bind, then has Init fill them with first copies
 * under this component's own object.
 */
#include "ui/pools/PoolSpawn.h"

#include "platform/templates/Fields.h"

namespace seafront::inline Pool {

void PoolSpawn::Init() {
  for (PoolPrefab& pool : poolPrefabs) pool.Init(Object());
}

PoolPrefab* PoolSpawn::Find(PoolType type) {
  const auto found = std::ranges::find(poolPrefabs, type, &PoolPrefab::Type);
  return found != poolPrefabs.end() ? &*found : nullptr;
}

void PoolSpawn::RecycleAll() {
  for (PoolPrefab& pool : poolPrefabs) pool.RecycleAll();
}

void PoolSpawn::Bind(Fields& fields) {
  fields.Each("PoolPrefab", [this](Fields& record) {
    PoolPrefab pool(record);
    // Find stops at the first match, so a second pool of the type could never be reached.
    if (Find(pool.Type()) != nullptr) record.Fail("a second pool of that type");
    poolPrefabs.push_back(std::move(pool));
  });
}

}  // namespace seafront::inline Pool
