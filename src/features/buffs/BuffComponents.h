#pragma once

namespace seafront {

class ComponentTypes;

/// The pieces that show a running buff.
void RegisterBuffComponents(ComponentTypes& types);

}  // namespace seafront
