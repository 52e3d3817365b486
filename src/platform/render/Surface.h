#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Bitmap.h"

namespace seafront {

/// Pixels that triangles can be painted with. The renderer asks for them only when it first draws with them.
class Surface {
 public:
  virtual ~Surface() = default;

  /// Surfaces of one key share a texture in the renderer, also from run to run.
  virtual std::uint64_t Key() const = 0;
  /// Differs whenever the pixels under the key do.
  virtual std::uint64_t Revision() const { return 0; }
  /// A smaller copy that shows as much when the layout is drawn at this scale, or else the surface itself.
  virtual const Surface& ForScale(float /*pixelsPerUnit*/) const { return *this; }
  /// With premultiplied alpha.
  virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
};

}  // namespace seafront
