#pragma once

namespace seafront {

class ComponentTypes;

/// Visitors, cars, the ship and the helicopter.
void RegisterMoverComponents(ComponentTypes& types);

}  // namespace seafront
