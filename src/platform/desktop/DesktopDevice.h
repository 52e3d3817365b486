#pragma once

#include "platform/base/Device.h"

namespace seafront {

/// The computer the game runs on.
class DesktopDevice final : public Device {
 public:
  /// Raises when the user has no folder for data.
  DesktopDevice();

  const DeviceInfo& Info() const override { return info; }
  void CopyToClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake() override;

 private:
  DeviceInfo info;
};

}  // namespace seafront
