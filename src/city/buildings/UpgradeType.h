#pragma once

namespace seafront {

/// How many levels one tap in the building window buys.
enum class UpgradeType { Upgrade_One = 0, Upgrade_Ten = 1, Upgrade_Max = 2 };

}  // namespace seafront
