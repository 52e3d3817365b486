#pragma once

namespace seafront {

/// The offers of the offer window.
enum class WatchVideoType { SpeedUp = 1, Cruise = 2, Plane = 3, PassQuickly = 4 };

}  // namespace seafront
