#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/gl/TextureCache.h"

namespace seafront {

/// Draws pictures with OpenGL ES 3. It belongs to the context that is current when it is made, and what it makes there
/// goes when the context does.
class Renderer {
 public:
  Renderer();

  /// Draws into the middle of the context's window, which has that size; the rest of it turns black.
  void DrawToWindow(const DrawList& picture, PixelSize window);
  /// Draws off the screen, at the picture's own size.
  Bitmap DrawToBitmap(const DrawList& picture);
  /// Call it after each picture, so that no later one has to wait for an atlas page.
  void LookAhead(const DrawList& picture) { textures.LookAhead(picture.PixelsPerUnit()); }
  TextureCache::Usage TextureMemory() const { return textures.Memory(); }

 private:
  struct Program {
    unsigned id = 0;
    int toClip = 0;
    int sweep = 0;
  };

  void Draw(const DrawList& picture, int left, int bottom);
  void Upload(const DrawList& picture);
  void Use(const Paint& paint, const DrawList& picture);

  std::array<Program, 4> programs;  // Compiled on first use.
  TextureCache textures;
  std::vector<std::uint32_t> indices;
};

}  // namespace seafront
