/*
 * Adds the map screen's three window classes to the caller's component registry in a single call.
 */
#include "screens/map/MapScreenComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/map/LoadingView.h"
#include "screens/map/MainIncomeInfoView.h"
#include "screens/map/MainMapView.h"

namespace seafront {

void RegisterMapScreenComponents(ComponentTypes& types) { types.Add<LoadingView, MainMapView, MainIncomeInfoView>(); }

}  // namespace seafront
