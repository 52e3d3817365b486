#pragma once

namespace seafront {

class ComponentTypes;

/// Makes every component of the game known to templates.
void RegisterGameComponents(ComponentTypes& types);

}  // namespace seafront
