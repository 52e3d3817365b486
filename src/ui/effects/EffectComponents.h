#pragma once

namespace seafront {

class ComponentTypes;

void RegisterEffectComponents(ComponentTypes& types);

}  // namespace seafront
