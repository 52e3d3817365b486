#pragma once

#include <unordered_map>

#include "platform/base/Math.h"
#include "platform/render/Surface.h"

namespace seafront {

struct GlyphShape;

/// One page of glyphs, each painted at the size at which it shows, on first need. When it is full it starts afresh.
class GlyphAtlas final : public Surface {
 public:
  /// Sizes and places are given in steps of this part of a pixel.
  static constexpr int kStepsPerPixel = 4;

  struct Request {
    const GlyphShape* shape = nullptr;
    int size = 0;     ///< The letter size, in steps.
    int outline = 0;  ///< How far the shape grows on every side, in steps.
    int shift = 0;    ///< How far its origin lies right of a pixel's edge, in steps.
    bool operator==(const Request&) const = default;
  };
  struct Cell {
    Rect area;  ///< In pixels from the corner at the glyph's origin, y up.
    Rect uv;
  };

  Cell Find(const Request& request);
  /// Grows when the page starts afresh, which spoils every cell handed out before.
  int Generation() const { return generation; }

  std::uint64_t Key() const override { return 0; }
  std::uint64_t Revision() const override { return revision; }
  std::shared_ptr<const Bitmap> Pixels() const override { return page; }

 private:
  static constexpr int kSide = 2048;

  struct Hash {
    size_t operator()(const Request& request) const;
  };
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Cell Paint(const Request& request);
  glm::ivec2 Reserve(glm::ivec2 size);

  std::shared_ptr<Bitmap> page = std::make_shared<Bitmap>(kSide, kSide, 1);
  std::unordered_map<Request, Cell, Hash> cells;
  std::vector<Shelf> shelves;
  int generation = 0;
  std::uint64_t revision = 0;  // A digest of all that was painted, so it also tells two runs' pages apart.
};

}  // namespace seafront
