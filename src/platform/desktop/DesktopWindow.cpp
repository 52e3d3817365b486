/*
 * Shows the scene in a portrait window and turns places in that window into design units. The
 * first outline comes from the display's usable area, and each `Present` compares the current
 * outline with the last one to decide whether to restore the shape. Two sizes are in play:
 * `Outline` is in desktop points and serves input and resizing, while `window.Size()` is what gets
 * painted. `LargestPortraitIn` fits the picture into either of them, so that pointer and picture
 * agree.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/base/Screen.h"

namespace seafront {
namespace {

constexpr int kUsualHeight = 960;
constexpr int kLeastHeight = 320;
constexpr int kRoomForTitleBar = 64;
constexpr float kShareOfLargeDisplay = 0.8F;
/// Resizing the window while the player still drags its edge would fight the window manager.
constexpr std::chrono::milliseconds kResizeRest{500};

PixelSize PortraitOfHeight(int height) {
  return {static_cast<int>(std::lround(static_cast<float>(height) * Screen::kDesignSize.x / Screen::kDesignSize.y)),
          height};
}

PixelSize LargestPortraitIn(PixelSize room) {
  const auto heightForWidth =
      std::lround(static_cast<float>(room.width) * Screen::kDesignSize.y / Screen::kDesignSize.x);
  // The height decides if the width that goes with it fits, otherwise the width does. At least 1
  // keeps an empty room from giving a height of zero.
  if (PortraitOfHeight(room.height).width <= room.width) return PortraitOfHeight(std::max(room.height, 1));
  return PortraitOfHeight(std::max(static_cast<int>(heightForWidth), 1));
}

PixelSize FirstOutline() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return PortraitOfHeight(kUsualHeight);
  // A display 1080 high gives 960, since 0.8 of it is only 864; one 2160 high gives about 1728;
  // one 768 high is cut to 704 by the title bar's room.
  const int wanted = std::max(kUsualHeight, static_cast<int>(static_cast<float>(display.h) * kShareOfLargeDisplay));
  return LargestPortraitIn({display.w, std::max(std::min(wanted, display.h - kRoomForTitleBar), kLeastHeight)});
}

}  // namespace

DesktopWindow::DesktopWindow(const char* title) : window(GlWindow::Kind::OnScreen, title), lastOutline(FirstOutline()) {
  const PixelSize least = PortraitOfHeight(kLeastHeight);
  SDL_SetWindowMinimumSize(window.Handle(), least.width, least.height);
  SDL_SetWindowSize(window.Handle(), lastOutline.width, lastOutline.height);
  SDL_SetWindowPosition(window.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_GL_SetSwapInterval(1);
}

void DesktopWindow::Present() {
  if (!std::exchange(shown, true)) SDL_ShowWindow(window.Handle());
  // Returning before `KeepShape` also leaves the outline's record untouched while minimised.
  if ((SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_MINIMIZED) != 0) return;
  KeepShape();
  const DrawList& picture = painter.Paint(LargestPortraitIn(window.Size()));
  renderer.DrawToWindow(picture, window.Size());
  SDL_GL_SwapWindow(window.Handle());
  renderer.LookAhead(picture);
}

Vec2 DesktopWindow::ToScreen(Vec2 fraction) const {
  const PixelSize outline = Outline();
  const Vec2 fromCentre = Vec2(fraction.x - 0.5F, 0.5F - fraction.y) * Vec2(outline.width, outline.height);
  // The scale comes from the picture's height, not the window's, so places in the black bars come
  // out beyond the design's edges.
  return fromCentre * (Screen::kDesignSize.y / static_cast<float>(LargestPortraitIn(outline).height));
}

Vec2 DesktopWindow::PointerToScreen(int x, int y) const {
  const PixelSize outline = Outline();
  return ToScreen((Vec2(x, y) + 0.5F) / Vec2(outline.width, outline.height));
}

PixelSize DesktopWindow::Outline() const {
  PixelSize outline;
  SDL_GetWindowSize(window.Handle(), &outline.width, &outline.height);
  return outline;
}

// Until this has happened, and where the window manager does not allow it, black bars keep the picture's shape.
void DesktopWindow::KeepShape() {
  const auto now = std::chrono::steady_clock::now();
  const PixelSize outline = Outline();
  if (std::exchange(lastOutline, outline) != outline) lastResized = now;
  const PixelSize portrait = PortraitOfHeight(outline.height);
  const bool isFixed = (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
  // An outline that was already corrected once is not tried again, so a window manager that
  // refuses the new size is not asked in every picture.
  if (outline == portrait || outline == lastCorrected || isFixed || now - lastResized < kResizeRest) return;
  lastCorrected = outline;
  // The height stays as the player left it and the width follows.
  SDL_SetWindowSize(window.Handle(), portrait.width, portrait.height);
}

}  // namespace seafront
