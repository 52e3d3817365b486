#pragma once

namespace seafront {

class ComponentTypes;

/// The manager window and its statistics.
void RegisterManagerComponents(ComponentTypes& types);

}  // namespace seafront
