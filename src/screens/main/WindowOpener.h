#pragma once

#include <utility>

#include "ui/windows/GameUIUtils.h"

namespace seafront {

/// A listener that opens the window.
inline auto WindowOpener(WindowID id, WindowContext context = nullptr) {
  return [id, context = std::move(context)] { GameUIUtils::ShowWindow(id, context); };
}

}  // namespace seafront
