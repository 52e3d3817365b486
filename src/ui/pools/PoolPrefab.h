#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/templates/Template.h"
#include "ui/pools/PoolType.h"

namespace seafront {
class Fields;
}

namespace seafront::inline Pool {

/// The copies of one template, free or handed out.
class PoolPrefab {
 public:
  explicit PoolPrefab(Fields& fields);

  PoolType Type() const { return poolType; }
  /// Makes the first copies under the holder.
  void Init(Node& holder);
  /// The copy that came back last, or a new one.
  Node& Spawn(Vec2 position, Node& parent);
  /// Parks the copy far off screen under its present parent.
  void Recycle(Node& copy);
  /// Destroys every copy, free or not.
  void RecycleAll();

 private:
  void MakeCopy();
  void Park(Node& copy) const;
  void Free(Node& copy);

  PoolType poolType = PoolType::Default;
  const Template* prefabGo = nullptr;
  int prefabNumber = 0;
  std::vector<Ref<Node>> unUsedGo;
  std::map<std::string, Ref<Node>> onUsingGo;
  Ref<Node> uiRoot;
  int currentCount = 0;
};

}  // namespace seafront::inline Pool
