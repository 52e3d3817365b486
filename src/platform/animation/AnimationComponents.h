#pragma once

namespace seafront {

class ComponentTypes;

/// The tweens and the clip player.
void RegisterAnimationComponents(ComponentTypes& types);

}  // namespace seafront
