#pragma once

#include <vector>

#include "core/wallet/ItemType.h"
#include "core/wallet/PendingRewards.h"
#include "platform/scene/Component.h"

namespace seafront {

/// One reward to fly in.
struct CurrencyAnimModel {
  ItemType itemType;
  PendingReward credit;  ///< Paid when the first sprite lands.
  Vec2 itemSpawnPos;     ///< In the world.
  bool isMainView;       ///< Gold bricks fly to the main screen's counter rather than a window's.
};

/// Runs one reward's fly-in above all windows, then goes back to its pool.
class CurrencyAnimView final : public Component {
 public:
  void ShowWindow(const CurrencyAnimModel& model);

 private:
  void Bind(Fields& fields) override;

  Ref<Node> topWidgetGo;
  Ref<Node> itemSpawnParent;
  std::vector<Ref<Node>> itemCommonTagetPos;
};

}  // namespace seafront
