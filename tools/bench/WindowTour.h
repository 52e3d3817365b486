#pragma once

#include <vector>

#include "ui/windows/WindowID.h"

namespace seafront {

/// Opens any window over the city, with what the game would hand it.
class WindowTour {
 public:
  /// All windows that open over the main screen.
  static std::vector<WindowID> Stops();
  static void Open(WindowID id);
};

}  // namespace seafront
