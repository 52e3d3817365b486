#pragma once

#include <memory>

#include "app/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SystemClock.h"
#include "platform/net/HttpDownloader.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/OfflineServices.h"
#include "platform/storage/SqliteStore.h"

namespace seafront {

/// The game as it ships: a run with a real window, save file, clock and sound. Raises when it cannot have them.
class DesktopGame {
 public:
  DesktopGame();

  /// Runs the first frame and shows it.
  void Appear();
  /// Returns when the player has quit.
  void Play();

 private:
  DesktopWindow window{"Seafront"};
  DesktopDevice device;
  SqliteStore store{device.Info().dataFolder / "save.db"};
  SystemClock clock;
  Resources resources{Resources::ShippedFolder()};
  std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
  HttpDownloader downloader;
  OfflineServices services;
  Application application;
};

}  // namespace seafront
