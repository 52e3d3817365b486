#pragma once

#include <functional>
#include <vector>

#include "core/base/ComponentBase.h"
#include "core/wallet/ItemType.h"

namespace seafront {

/// A group of reward sprites that burst apart and then fly to a counter one after another. The last landing gives the
/// group back to its pool.
class UICurrencyCollect final : public ComponentBase {
 public:
  /// Both points are in the space of the group's parent. Ignored while a run is playing.
  void TopCurrencyCollect(ItemType type, Vec2 from, Vec2 to);

  std::function<void()> collectStartCallback;   ///< The first sprite has landed.
  std::function<void()> collectFinishCallback;  ///< The last one has.

 private:
  void Bind(Fields& fields) override;
  Node& MakeSprite(ItemType type, int index);
  Routine BurstAndFly(std::vector<Ref<Node>> sprites, Vec2 target);
  Routine Burst(Ref<Node> sprite);
  Routine Fly(Ref<Node> sprite, Vec2 target);
  void Land(Node& sprite);

  float range = 200;
  float timeToBoom = 0.1F;
  float timeToStop = 0;
  float speedToCollect = 1000;
  float maxTime = 0.5F;
  int maxCount = 10;

  float timeToCollect = 0;
  int count = 0;
  int flyToDestinationCount = 0;
  bool isPlaying = false;
};

}  // namespace seafront
