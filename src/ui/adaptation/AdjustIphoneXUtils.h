#pragma once

namespace seafront {

/// Knows the phones whose notch cuts into the top bar.
class AdjustIphoneXUtils {
 public:
  static bool IsIphoneXScreen();
};

}  // namespace seafront
