#pragma once

namespace seafront {

class ComponentTypes;

void RegisterAnimationComponents(ComponentTypes& types);

}  // namespace seafront
