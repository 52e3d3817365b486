#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace seafront {

/// The map's named lists of points. A missing list raises.
class MapPoints {
 public:
  /// In the map's own units.
  static const std::vector<Vec2>& Named(const std::string& name);
  /// In world space, where the visitors walk.
  static std::vector<Vec2> InWorld(const std::string& name);
};

}  // namespace seafront
