/*
 * Brings up SDL video, a hidden window and an OpenGL ES 3 context, in that order, and takes them
 * down in reverse. The order rests on the members of `GlWindow`: `video` is declared before
 * `window`, so it outlives it, and the destructor's body deletes the context before either goes. A
 * constructor that raises releases the members already made.
 */
#include "platform/render/gl/GlWindow.h"

#include <string_view>

#include <SDL.h>
#include <X11/Xlib.h>

#include "platform/base/BackendHush.h"
#include "platform/base/Error.h"

namespace seafront {
namespace {

constexpr const char* kOffScreenDriver = "offscreen";
constexpr int kFirstSide = 64;

/// While it lives, a request that the X server refuses merely fails; by default it ends the process.
class RefusalsTolerated {
 public:
  RefusalsTolerated() = default;
  ~RefusalsTolerated() { XSetErrorHandler(previous); }
  RefusalsTolerated(const RefusalsTolerated&) = delete;
  RefusalsTolerated& operator=(const RefusalsTolerated&) = delete;

 private:
  // Installing the new handler returns the old one, which the destructor puts back. The handler is
  // shared by the whole process, so these objects must nest.
  XErrorHandler previous = XSetErrorHandler([](Display* /*display*/, XErrorEvent* /*error*/) { return 0; });
};

SDL_Window* NewGlWindow(const char* title) {
  // SDL picks the window's pixel format from these attributes, so they have to be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSide, kFirstSide,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::OffScreen) {
    // The override priority beats a driver chosen through the environment. Like the other hints,
    // it must precede the start of video, which reads it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const BackendHush hush;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Raise("there is no display to open a window on ({})", SDL_GetError());

  // Left to itself, SDL falls back on a driver that shows nothing.
  const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((askedFor == nullptr || *askedFor == '\0') && SDL_GetCurrentVideoDriver() == std::string_view(kOffScreenDriver)) {
    // The destructor does not run for an object whose constructor raises, so video is shut down
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Raise("there is no display to open a window on");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, const char* title) : video(kind), window(nullptr, SDL_DestroyWindow) {
  const BackendHush hush;
  const RefusalsTolerated tolerance;
  window.reset(NewGlWindow(title));
  if (window) context = SDL_GL_CreateContext(window.get());
  // Without a window the context stays null too, so this one check covers both failures.
  if (context == nullptr) Raise("OpenGL ES 3 is not available ({})", SDL_GetError());
}

GlWindow::~GlWindow() { SDL_GL_DeleteContext(context); }

PixelSize GlWindow::Size() const {
  PixelSize size;
  // In pixels, which can outnumber the window's own units on a high-density display.
  SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
  return size;
}

}  // namespace seafront
