#pragma once

namespace seafront {

class ComponentTypes;

void RegisterAdaptationComponents(ComponentTypes& types);

}  // namespace seafront
