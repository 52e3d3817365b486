#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"

namespace seafront {

class AudioDevice;
class Clock;
class Device;
class Downloader;
class KeyValueStore;
class Resources;
struct OutsideServices;

/// Everything a run takes from the world outside. Whoever starts the run owns these and keeps them alive.
struct Host {
  Clock* clock = nullptr;
  Device* device = nullptr;
  KeyValueStore* store = nullptr;
  Resources* resources = nullptr;
  AudioDevice* audio = nullptr;
  Downloader* downloader = nullptr;
  OutsideServices* services = nullptr;
  std::uint64_t seed = 0;
  Vec2 screenSize{1080, 1920};  ///< In pixels; only its shape matters to the layout.
};

/// One run of the game, from launch to quit. It owns whatever exists once per run, so that nothing of the game is a
/// process-wide static and a restart is just another `Runtime`. Only one exists at a time.
class Runtime {
 public:
  explicit Runtime(const Host& host);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static const Host& GetHost() { return Current().host; }

  /// The run's one `T`, made on first use and kept only once its constructor has returned.
  template <class T>
  static T& Get() {
    static const size_t slot = NewSlot();
    Runtime& run = Current();
    if (slot >= run.slots.size() || run.slots[slot] == nullptr) run.Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(run.slots[slot]);
  }

 private:
  static Runtime& Current();
  static size_t NewSlot();
  void Keep(size_t slot, std::shared_ptr<void> object);

  Host host;
  std::vector<void*> slots;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> owned;  // In order of creation.
};

}  // namespace seafront
