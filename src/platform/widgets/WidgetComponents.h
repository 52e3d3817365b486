#pragma once

namespace seafront {

class ComponentTypes;

/// Panels and all that they draw.
void RegisterWidgetComponents(ComponentTypes& types);

}  // namespace seafront
