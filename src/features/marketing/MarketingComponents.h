#pragma once

namespace seafront {

class ComponentTypes;

/// The billboard and campaign pieces of the manager window.
void RegisterMarketingComponents(ComponentTypes& types);

}  // namespace seafront
