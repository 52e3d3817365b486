#pragma once

#include "platform/templates/ComponentTypes.h"

namespace seafront {

/// Adds the roulette, the check-in, the daily claim and the notice window.
void RegisterDailyComponents(ComponentTypes& types);

}  // namespace seafront
