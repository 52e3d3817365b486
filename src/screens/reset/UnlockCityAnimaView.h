#pragma once

#include "ui/windows/WindowBase.h"

namespace seafront {

/// The clouds that cover the map while a reset swaps the city. When they part, the camera's flight begins.
class UnlockCityAnimaView final : public WindowBase {
 private:
  void OnCreatWindow() override;
};

}  // namespace seafront
