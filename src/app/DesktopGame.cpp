/*
 * Joins the platform parts to one Application and shows its first frame before the desktop loop
 * takes over.
 */
#include "app/DesktopGame.h"

#include "platform/base/Screen.h"
#include "platform/crypto/Crypto.h"
#include "platform/desktop/DesktopLoop.h"

namespace seafront {

// The application receives plain pointers to the members declared above it, so it must stay the
// last member: built after them and destroyed before them.
DesktopGame::DesktopGame()
    : application({.clock = &clock,
                   .device = &device,
                   .store = &store,
                   .resources = &resources,
                   .audio = audio.get(),
                   .downloader = &downloader,
                   .services = services.All(),
                   .seed = Crypto::SecureSeed(),
                   .screenSize = Screen::kDesignSize}) {}

void DesktopGame::Appear() {
  application.Frame();
  window.Present();
}

void DesktopGame::Play() { DesktopLoop(window, application).Run(); }

}  // namespace seafront
