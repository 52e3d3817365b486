#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class TollStationBuildedItemView;
class TollStationWaitBuildItemView;

enum class TollStationItemType { Builded = 0, WaitBuild = 1, Lock = 2 };

/// The face of a lane that cannot be built yet.
class TollStationLockItemView final : public ComponentBase {};

/// One lane's row in the toll-station window, which shows one of its three faces.
class TollStationUpgradeItemView final : public ComponentBase {
 public:
  void UpdateItem(TollStationItemType face, int position);

 private:
  void Bind(Fields& fields) override;

  Ref<TollStationBuildedItemView> tollStationBuildedItemView;
  Ref<TollStationWaitBuildItemView> tollStationWaitBuildItemView;
  Ref<TollStationLockItemView> tollStationLockItemView;
};

}  // namespace seafront
