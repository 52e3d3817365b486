#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

#include "platform/render/Surface.h"

namespace seafront {

/// The driver's copies of surfaces. With a software driver they count against the game's own memory, so a page is kept
/// at half size while the screen cannot show more, and pages that are not drawn make room for those that are.
class TextureCache {
 public:
  /// Makes the surface the current texture. One that cannot be read is logged once and drawn as magenta.
  void Bind(const Surface& whole, float pixelsPerUnit);
  void EndPicture();
  /// One step of loading the atlas pages that have not been drawn yet, as far as there is room for them. They are
  /// decoded on another thread, one at a time.
  void LookAhead(float pixelsPerUnit);

  /// A picture followed by its halvings.
  using Levels = std::vector<std::shared_ptr<const Bitmap>>;

  /// What the cache holds, in bytes.
  struct Usage {
    size_t pictures = 0;       ///< Atlas pages and stand-alone pictures that have a texture.
    size_t pictureBytes = 0;   ///< The driver's copies of those, with their halvings.
    size_t otherBytes = 0;     ///< The driver's copies of other surfaces, such as the glyph page.
    size_t decodingBytes = 0;  ///< A page being decoded on the other thread, with its halvings.
  };
  Usage Memory() const;

 private:
  struct Entry {
    unsigned texture = 0;
    std::uint64_t revision = 0;
    size_t bytes = 0;      // Of all levels.
    bool picture = false;  // Else coverage, as of the glyph page.
    std::int64_t lastDrawn = 0;
  };

  static void Upload(Entry& entry, const Levels& levels);
  /// Waits for the page that is being decoded.
  void TakeComing();
  size_t TotalBytes() const;

  std::unordered_map<std::uint64_t, Entry> entries;
  std::future<Levels> coming;  // No levels: the page is damaged.
  std::uint64_t comingKey = 0;
  size_t comingBytes = 0;
  size_t pagesSeen = 0;
  float scaleSeen = 0;
  std::int64_t picture = 0;
};

}  // namespace seafront
