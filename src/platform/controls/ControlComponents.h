#pragma once

namespace seafront {

class ComponentTypes;

void RegisterControlComponents(ComponentTypes& types);

}  // namespace seafront
