#pragma once

#include "platform/base/Runtime.h"

namespace seafront {

/// The screen's shape, which never changes during a run.
class Screen {
 public:
  static constexpr Vec2 kDesignSize{1080, 1920};

  static Vec2 Pixels() { return Runtime::GetHost().screenSize; }

  /// The size in design units: taller screens keep the design's width, wider ones its height.
  static Vec2 Size() { return Pixels() * std::max(kDesignSize.x / Pixels().x, kDesignSize.y / Pixels().y); }
};

}  // namespace seafront
