#pragma once

namespace seafront {

class ComponentTypes;

/// Adds the egg game's two windows and their pieces.
void RegisterMiniGameComponents(ComponentTypes& types);

}  // namespace seafront
