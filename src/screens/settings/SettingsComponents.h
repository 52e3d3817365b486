#pragma once

namespace seafront {

class ComponentTypes;

/// The settings and help windows.
void RegisterSettingsComponents(ComponentTypes& types);

}  // namespace seafront
