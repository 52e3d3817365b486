/*
 * Adds the three window classes of the city reset to the registry passed in, in one call.
 */
#include "screens/reset/ResetComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/reset/ResetCityView.h"
#include "screens/reset/RestSucessHinkView.h"
#include "screens/reset/UnlockCityAnimaView.h"

namespace seafront {

void RegisterResetComponents(ComponentTypes& types) {
  types.Add<ResetCityView, UnlockCityAnimaView, RestSucessHinkView>();
}

}  // namespace seafront
