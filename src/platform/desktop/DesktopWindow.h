#pragma once

#include <chrono>
#include <optional>

#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/Renderer.h"
#include "platform/widgets/ScenePainter.h"

namespace seafront {

/// The game's portrait window. It fits the display, and takes its shape again after the player has resized it.
class DesktopWindow {
 public:
  /// Raises when there is no display or no OpenGL. The window appears with its first picture.
  explicit DesktopWindow(const char* title);

  /// Draws the scene, unless the window is minimised.
  void Present();
  /// The screen point, in design units from the centre, of a place given as fractions from the window's top left
  /// corner.
  Vec2 ToScreen(Vec2 fraction) const;
  /// The same for the pointer's coordinates.
  Vec2 PointerToScreen(int x, int y) const;

 private:
  /// In the desktop's points, of which one may be several pixels.
  PixelSize Outline() const;
  void KeepShape();

  GlWindow window;
  Renderer renderer;
  ScenePainter painter;
  bool shown = false;
  PixelSize lastOutline;
  PixelSize lastCorrected;
  std::chrono::steady_clock::time_point lastResized;
};

}  // namespace seafront
