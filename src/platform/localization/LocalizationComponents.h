#pragma once

namespace seafront {

class ComponentTypes;

void RegisterLocalizationComponents(ComponentTypes& types);

}  // namespace seafront
