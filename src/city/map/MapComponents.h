#pragma once

namespace seafront {

class ComponentTypes;

/// The pieces of the map, its camera and its ambient movers.
void RegisterMapComponents(ComponentTypes& types);

}  // namespace seafront
