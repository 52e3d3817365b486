#pragma once

namespace seafront {

class ComponentTypes;

/// The main screen, its panels and the window that greets a player after an update.
void RegisterMainScreenComponents(ComponentTypes& types);

}  // namespace seafront
