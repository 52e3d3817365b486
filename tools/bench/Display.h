#pragma once

#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/Renderer.h"
#include "platform/widgets/ScenePainter.h"

namespace seafront {

/// Stands for the game's window at its usual size, on the software renderer and with no display.
class Display {
 public:
  static constexpr PixelSize kSize{540, 960};

  /// Draws the scene and waits until its last pixel has been handed over.
  void Present() {
    const DrawList& picture = painter.Paint(kSize);
    renderer.DrawToBitmap(picture);
    renderer.LookAhead(picture);
  }
  TextureCache::Usage TextureMemory() const { return renderer.TextureMemory(); }

 private:
  GlWindow window{GlWindow::Kind::OffScreen, "Bench"};
  Renderer renderer;
  ScenePainter painter;
};

}  // namespace seafront
