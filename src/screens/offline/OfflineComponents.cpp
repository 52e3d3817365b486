/*
 * Adds the two windows about income during an absence to the registry it is given.
 */
#include "screens/offline/OfflineComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/offline/GeneralManagerView.h"
#include "screens/offline/OfflineView.h"

namespace seafront {

void RegisterOfflineComponents(ComponentTypes& types) { types.Add<OfflineView, GeneralManagerView>(); }

}  // namespace seafront
