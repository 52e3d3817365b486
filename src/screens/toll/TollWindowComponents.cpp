/*
 * Registers the toll-station window's types in one call; TollStationLockItemView, which adds no
 * behaviour of its own, is listed too because the upgrade row binds it as a required field.
 */
#include "screens/toll/TollWindowComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/toll/TollStationBuildedItemView.h"
#include "screens/toll/TollStationFastThroughItem.h"
#include "screens/toll/TollStationUpgradeItemView.h"
#include "screens/toll/TollStationView.h"
#include "screens/toll/TollStationWaitBuildItemView.h"

namespace seafront {

void RegisterTollWindowComponents(ComponentTypes& types) {
  types.Add<TollStationBuildedItemView, TollStationFastThroughItem, TollStationUpgradeItemView, TollStationView,
            TollStationWaitBuildItemView, TollStationLockItemView>();
}

}  // namespace seafront
