#pragma once

namespace seafront {

/// Multiplies what visitors pay at the attractions and cars at the toll station, but not the hotel's rent.
inline constexpr double kRevenueFactor = 1.25;

}  // namespace seafront
