#pragma once

namespace seafront {

class ComponentTypes;

void RegisterSettingsComponents(ComponentTypes& types);

}  // namespace seafront
