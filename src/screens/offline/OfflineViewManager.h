#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

/// Notes when the player leaves the game, so that the next start can pay for the time away.
class OfflineViewManager final : public ComponentBase {
 private:
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace seafront
