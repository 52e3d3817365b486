#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace seafront::inline GameUtils {

/// Paths for things that flutter across the screen.
class PathUtil {
 public:
  /// `number` points that zigzag at the start's height and end at `endVec`.
  static std::vector<Vec2> GetMovePath(Vec2 startVec, Vec2 endVec, int number);
};

}  // namespace seafront::inline GameUtils
