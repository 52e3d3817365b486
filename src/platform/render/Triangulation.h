#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace seafront {

/// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

/// Triangles that fill an anticlockwise outline which does not cross itself, as three indices each.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

}  // namespace seafront
