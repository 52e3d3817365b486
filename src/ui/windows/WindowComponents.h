#pragma once

namespace seafront {

class ComponentTypes;

void RegisterWindowComponents(ComponentTypes& types);

}  // namespace seafront
