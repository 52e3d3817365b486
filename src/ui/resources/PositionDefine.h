#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace seafront {

/// A named list of points on the map.
struct PositionDefine {
  std::vector<Vec2> PosDefineModelList;
};

}  // namespace seafront
