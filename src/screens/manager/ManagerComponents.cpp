/*
 * Registers the manager window, its statistics panel and the row component with the template
 * system, in a single call.
 */
#include "screens/manager/ManagerComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/manager/ManagerView.h"
#include "screens/manager/StatisticsComponent.h"
#include "screens/manager/StatisticsItem.h"

namespace seafront {

void RegisterManagerComponents(ComponentTypes& types) { types.Add<ManagerView, StatisticsComponent, StatisticsItem>(); }

}  // namespace seafront
