#pragma once

namespace seafront {

class ComponentTypes;

void RegisterTollWindowComponents(ComponentTypes& types);

}  // namespace seafront
