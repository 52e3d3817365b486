#pragma once

namespace seafront {

class ComponentTypes;

/// The components that take touches.
void RegisterInputComponents(ComponentTypes& types);

}  // namespace seafront
