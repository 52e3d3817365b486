#pragma once

namespace seafront {

class ComponentTypes;

/// The windows that frame the city.
void RegisterMapScreenComponents(ComponentTypes& types);

}  // namespace seafront
