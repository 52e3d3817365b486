#pragma once

namespace seafront {

class ComponentTypes;

void RegisterInputComponents(ComponentTypes& types);

}  // namespace seafront
