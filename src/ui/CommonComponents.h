#pragma once

namespace seafront {

class ComponentTypes;

/// The common dialogs, the counters and the reward effects.
void RegisterCommonComponents(ComponentTypes& types);

}  // namespace seafront
