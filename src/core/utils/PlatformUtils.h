#pragma once

#include "platform/base/Device.h"
#include "platform/base/Runtime.h"

namespace seafront::inline GameUtils {

/// Which kind of device the game runs on.
class PlatformUtils {
 public:
  static bool IsAndoridPlatform() { return Is(DevicePlatform::Android); }
  static bool IsIOSPlatform() { return Is(DevicePlatform::IPhone); }
  /// The engine has no editor to run in.
  static bool IsEditorPlatform() { return false; }

 private:
  static bool Is(DevicePlatform platform) { return Runtime::GetHost().device->Info().platform == platform; }
};

}  // namespace seafront::inline GameUtils
