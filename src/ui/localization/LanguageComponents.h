#pragma once

namespace seafront {

class ComponentTypes;

/// The choice of language.
void RegisterLanguageComponents(ComponentTypes& types);

}  // namespace seafront
