#pragma once

namespace seafront {

class ComponentTypes;

/// The components that fit a window to the screen and order its effects.
void RegisterAdaptationComponents(ComponentTypes& types);

}  // namespace seafront
