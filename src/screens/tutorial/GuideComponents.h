#pragma once

namespace seafront {

class ComponentTypes;

/// The tutorial window, its steps and its marks on the map.
void RegisterGuideComponents(ComponentTypes& types);

}  // namespace seafront
