#pragma once

#include <memory>

#include "platform/render/Bitmap.h"

struct SDL_Window;

namespace seafront {

/// A window with a current OpenGL ES 3 context.
class GlWindow {
 public:
  enum class Kind {
    OnScreen,   ///< Hidden until it is shown.
    OffScreen,  ///< Needs no display.
  };

  /// Raises, in one line fit for the player, when there is no display or no OpenGL.
  GlWindow(Kind kind, const char* title);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* Handle() const { return window.get(); }
  PixelSize Size() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  void* context = nullptr;
};

}  // namespace seafront
