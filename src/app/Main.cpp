#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Screen.h"
#include "platform/crypto/Crypto.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SystemClock.h"
#include "platform/net/HttpDownloader.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/OfflineServices.h"
#include "platform/storage/SqliteStore.h"

namespace seafront {
namespace {

void Play() {
  DesktopLoop::CatchQuitSignals();
  DesktopWindow window("Seafront");
  DesktopDevice device;
  SqliteStore store(device.Info().dataFolder / "save.db");
  SystemClock clock;
  Resources resources(Resources::ShippedFolder());
  const auto audio = OpenAudioDevice();
  HttpDownloader downloader;
  OfflineServices services;

  Application application({.clock = &clock,
                           .device = &device,
                           .store = &store,
                           .resources = &resources,
                           .audio = audio.get(),
                           .downloader = &downloader,
                           .services = services.All(),
                           .seed = Crypto::SecureSeed(),
                           .screenSize = Screen::kDesignSize});
  DesktopLoop(window, application).Run();
}

}  // namespace
}  // namespace seafront

int main() {
  try {
    seafront::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Seafront cannot run: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
