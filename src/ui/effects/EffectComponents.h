#pragma once

namespace seafront {

class ComponentTypes;

/// The small effects that any template may use.
void RegisterEffectComponents(ComponentTypes& types);

}  // namespace seafront
