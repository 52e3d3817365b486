#pragma once

namespace seafront {

class ComponentTypes;

/// The shop, its packs and their reward window.
void RegisterShopComponents(ComponentTypes& types);

}  // namespace seafront
