#pragma once

#include "platform/templates/ComponentTypes.h"

namespace seafront {

/// Adds the card-box, album and capsule windows and their pieces.
void RegisterToyComponents(ComponentTypes& types);

}  // namespace seafront
