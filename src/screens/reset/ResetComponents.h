#pragma once

namespace seafront {

class ComponentTypes;

/// The windows of the city reset.
void RegisterResetComponents(ComponentTypes& types);

}  // namespace seafront
