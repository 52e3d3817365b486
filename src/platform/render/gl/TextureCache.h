#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/Surface.h"

namespace seafront {

/// The driver's copies of surfaces. With a software driver they count against the game's own memory, so a page is kept
/// at half size while the screen cannot show more, and pages that are not drawn make room for those that are.
class TextureCache {
 public:
  /// Makes the surface the current texture. One that cannot be read is logged once and drawn as magenta.
  void Bind(const Surface& whole, float pixelsPerUnit);
  void EndPicture();

 private:
  struct Entry {
    unsigned texture = 0;
    std::uint64_t revision = 0;
    size_t bytes = 0;
    std::int64_t lastDrawn = 0;
  };

  std::unordered_map<std::uint64_t, Entry> entries;
  std::int64_t picture = 0;
};

}  // namespace seafront
