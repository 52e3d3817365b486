/*
 * Adds both buff badges, the fast-through one and the speed-up one, to the component types in one
 * call.
 */
#include "features/buffs/BuffComponents.h"

#include "features/buffs/QuickThroughComponent.h"
#include "features/buffs/SpeedUpBuffComponent.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterBuffComponents(ComponentTypes& types) { types.Add<QuickThroughComponent, SpeedUpBuffComponent>(); }

}  // namespace seafront
