#pragma once

namespace seafront {

class ComponentTypes;

void RegisterBuffComponents(ComponentTypes& types);

}  // namespace seafront
