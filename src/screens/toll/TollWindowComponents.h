#pragma once

namespace seafront {

class ComponentTypes;

/// The toll station's window and its rows.
void RegisterTollWindowComponents(ComponentTypes& types);

}  // namespace seafront
