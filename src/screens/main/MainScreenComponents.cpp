/*
 * Adds the main view, its four side components and the compensation window to the given type table
 * in one call, so that templates naming these components can be built.
 */
#include "screens/main/MainScreenComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/main/CompensationView.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewBottomComponent.h"
#include "screens/main/MainViewLeftComponent.h"
#include "screens/main/MainViewRightComponent.h"
#include "screens/main/MainViewTopComponent.h"

namespace seafront {

void RegisterMainScreenComponents(ComponentTypes& types) {
  types.Add<MainView, MainViewTopComponent, MainViewBottomComponent, MainViewLeftComponent, MainViewRightComponent,
            CompensationView>();
}

}  // namespace seafront
