#pragma once

namespace seafront {

class ComponentTypes;

void RegisterBuildingWindowComponents(ComponentTypes& types);

}  // namespace seafront
