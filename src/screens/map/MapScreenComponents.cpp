#include "screens/map/MapScreenComponents.h"


//INC

namespace seafront {

void RegisterMapScreenComponents(ComponentTypes& types) { types.Add<LoadingView, MainMapView, MainIncomeInfoView>(); }

}  // namespace seafront
