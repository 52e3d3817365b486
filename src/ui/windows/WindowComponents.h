#pragma once

namespace seafront {

class ComponentTypes;

/// The window manager and the animation of windows.
void RegisterWindowComponents(ComponentTypes& types);

}  // namespace seafront
