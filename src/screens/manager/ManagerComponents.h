#pragma once

namespace seafront {

class ComponentTypes;

void RegisterManagerComponents(ComponentTypes& types);

}  // namespace seafront
