/*
 * Adds the components of the attractions' windows, single rows as well as whole windows, to the
 * given type table in one chained call, and keeps no state of its own.
 */
#include "screens/buildings/BuildingWindowComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/buildings/BuildingButtomToy.h"
#include "screens/buildings/BuildingDevelopItem.h"
#include "screens/buildings/BuildingDevelopView.h"
#include "screens/buildings/BuildingItem.h"
#include "screens/buildings/BuildingView.h"
#include "screens/buildings/CashShortageView.h"

namespace seafront {

void RegisterBuildingWindowComponents(ComponentTypes& types) {
  types
      .Add<BuildingButtomToy, BuildingDevelopItem, BuildingDevelopView, BuildingItem, BuildingView, CashShortageView>();
}

}  // namespace seafront
