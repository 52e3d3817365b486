#pragma once

namespace seafront {

class ComponentTypes;

void RegisterLanguageComponents(ComponentTypes& types);

}  // namespace seafront
