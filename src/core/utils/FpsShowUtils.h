#pragma once

#include "core/base/ComponentBase.h"

namespace seafront::inline GameUtils {

/// Marks the place of a frame-rate display. It does nothing in a player's build.
class FpsShowUtils final : public ComponentBase {};

}  // namespace seafront::inline GameUtils
