#pragma once

namespace seafront {

class ComponentTypes;

/// Adds the card-box, album and capsule windows and their pieces.
void RegisterToyComponents(ComponentTypes& types);

}  // namespace seafront
