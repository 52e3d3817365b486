#pragma once

namespace seafront {

class ComponentTypes;

void RegisterResetComponents(ComponentTypes& types);

}  // namespace seafront
