#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/render/Image.h"

namespace seafront {

/// Widths along the four sides of a rectangle.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool operator==(const Border&) const = default;
};

/// One named picture in an atlas.
struct SpriteFrame {
  std::string name;
  const Image* page = nullptr;
  Rect pixels;             ///< Where it lies on its page, y down.
  Vec2 size{};             ///< In layout units.
  Vec2 pivot{0.5F, 0.5F};  ///< The point that sits at the object's position, as fractions from the bottom left.
  Border border;           ///< What a sliced sprite does not stretch, in layout units.
  bool opaque = false;     ///< Nothing shows through it anywhere.

  /// The texture coordinates of a point given as fractions from the bottom left.
  Vec2 Uv(Vec2 fraction) const {
    return Vec2{Lerp(pixels.min.x, pixels.max.x, fraction.x), Lerp(pixels.max.y, pixels.min.y, fraction.y)} /
           page->Size();
  }
};

}  // namespace seafront
