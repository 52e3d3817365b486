#pragma once

namespace seafront {

class ComponentTypes;

/// The task bar, the task window and the hint.
void RegisterTaskComponents(ComponentTypes& types);

}  // namespace seafront
