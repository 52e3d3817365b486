#pragma once

#include "platform/templates/ComponentTypes.h"

namespace seafront {

/// Adds the egg game's two windows and their pieces.
void RegisterMiniGameComponents(ComponentTypes& types);

}  // namespace seafront
