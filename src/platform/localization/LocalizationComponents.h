#pragma once

namespace seafront {

class ComponentTypes;

/// The component that keeps a label translated.
void RegisterLocalizationComponents(ComponentTypes& types);

}  // namespace seafront
