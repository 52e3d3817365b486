#pragma once

#include <cmath>
#include <string>

#include "platform/base/Format.h"
#include "platform/base/Numeric.h"
#include "platform/base/Screen.h"
#include "platform/scene/Scene.h"

namespace seafront::inline GameUtils {

/// The size of the screen.
class DeviceHelper {
 public:
  // In design units; 0 while the scene has no root for windows.
  static int GetScreenWidth() { return InUnits(Screen::Size().x); }
  static int GetScreenHeight() { return InUnits(Screen::Size().y); }

  /// In pixels, as "1080x1920".
  static std::string getDeviceResolution() { return Format("{0}x{1}", Screen::Pixels().x, Screen::Pixels().y); }

 private:
  static int InUnits(float length) { return Scene::Find("UI Root") != nullptr ? Truncate(std::ceil(length)) : 0; }
};

}  // namespace seafront::inline GameUtils
