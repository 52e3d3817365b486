#pragma once

#include "platform/input/Collider.h"

namespace seafront {

/// The collider that a touch at this screen point reaches: of those under it and not clipped away, the one whose object
/// is drawn last. Null when there is none.
Collider* ColliderAt(Vec2 screenPoint);

}  // namespace seafront
