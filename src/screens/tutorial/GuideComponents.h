#pragma once

namespace seafront {

class ComponentTypes;

void RegisterGuideComponents(ComponentTypes& types);

}  // namespace seafront
