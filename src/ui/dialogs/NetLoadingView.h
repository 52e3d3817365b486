#pragma once

#include "ui/windows/WindowBase.h"

namespace seafront {

struct NetLoadingeWindowContextData final : BaseWindowContextData {
  explicit NetLoadingeWindowContextData(bool isAutoClose) : IsAutoClose(isAutoClose) {}

  bool IsAutoClose;
};

/// Shown while the game waits for the network: until its opener closes it, or for three seconds if asked.
class NetLoadingView final : public WindowBase {
 private:
  void OnShowWindow(const WindowContext& context) override {
    constexpr float kAutoCloseSeconds = 3;
    const auto* data = dynamic_cast<const NetLoadingeWindowContextData*>(context.get());
    if (data != nullptr && data->IsAutoClose) Delay(kAutoCloseSeconds, Closer());
  }
};

}  // namespace seafront
