#pragma once

namespace seafront {

class ComponentTypes;

/// Buttons, toggles, text inputs, lists and their layouts.
void RegisterControlComponents(ComponentTypes& types);

}  // namespace seafront
