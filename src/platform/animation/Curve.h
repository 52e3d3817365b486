#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace seafront {

/// A value over the time from 0 to 1. The default one is the straight line.
class Curve {
 public:
  /// An easing's name (linear, in, out, inOut, back, backIn, bounce, elastic, step), or points "time value, ..." in
  /// rising time, which are joined smoothly without swinging past them.
  static std::optional<Curve> Parse(std::string_view text);

  float Evaluate(float time) const;

 private:
  float Slope(size_t index) const;

  float (*easing)(float) = nullptr;
  std::vector<Vec2> points;
};

bool ParseField(std::string_view text, Curve& value);

}  // namespace seafront
