#pragma once

namespace seafront {

class ComponentTypes;

void RegisterWidgetComponents(ComponentTypes& types);

}  // namespace seafront
