#pragma once

namespace seafront {

class ComponentTypes;

void RegisterTaskComponents(ComponentTypes& types);

}  // namespace seafront
