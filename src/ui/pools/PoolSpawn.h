#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "ui/pools/PoolPrefab.h"

namespace seafront::inline Pool {

/// Holds one pool for each `<PoolPrefab poolType prefabGo prefabNumber/>` of its template.
class PoolSpawn final : public Component {
 public:
  void Init();
  /// Null when this holder has no pool of that type.
  PoolPrefab* Find(PoolType type);
  void RecycleAll();

 private:
  void Bind(Fields& fields) override;

  std::vector<PoolPrefab> poolPrefabs;
};

}  // namespace seafront::inline Pool
