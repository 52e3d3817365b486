#pragma once

namespace seafront {

class ComponentTypes;

/// The attractions' windows and their rows.
void RegisterBuildingWindowComponents(ComponentTypes& types);

}  // namespace seafront
