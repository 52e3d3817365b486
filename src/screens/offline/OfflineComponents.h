#pragma once

namespace seafront {

class ComponentTypes;

/// The offline income window and the window that hires managers.
void RegisterOfflineComponents(ComponentTypes& types);

}  // namespace seafront
