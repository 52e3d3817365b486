#pragma once

namespace seafront {

class ComponentTypes;

/// Adds the roulette, the check-in, the daily claim and the notice window.
void RegisterDailyComponents(ComponentTypes& types);

}  // namespace seafront
