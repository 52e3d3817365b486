#include "platform/desktop/Screenshot.h"

#include <fstream>

#include "platform/base/Error.h"
#include "platform/base/Screen.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/Renderer.h"
#include "platform/widgets/ScenePainter.h"

namespace seafront {
namespace {

struct Darkroom {
  GlWindow window{GlWindow::Kind::OffScreen, "Screenshot"};
  Renderer renderer;
};

}  // namespace

Bitmap TakeScreenshot(float scale) {
  // Kept for the process, because starting the driver and decoding the atlases take far longer than a picture.
  static auto* const darkroom = new Darkroom();
  const Vec2 size = Screen::Size() * scale;
  ScenePainter painter;
  return darkroom->renderer.DrawToBitmap(
      painter.Paint({static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))}));
}

void SaveScreenshot(const std::filesystem::path& file, float scale) {
  const std::string png = TakeScreenshot(scale).EncodePng();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) Raise("cannot write {}", file.string());
}

}  // namespace seafront
