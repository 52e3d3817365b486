#pragma once

namespace seafront {

class ComponentTypes;

/// The VIP campaign's window and its pieces.
void RegisterVipComponents(ComponentTypes& types);

}  // namespace seafront
