#pragma once

namespace seafront {

class ComponentTypes;

void RegisterOfflineComponents(ComponentTypes& types);

}  // namespace seafront
