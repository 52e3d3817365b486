#pragma once

#include <cstdint>
#include <memory>

namespace seafront {

struct AudioClip;

/// Where sounds are played.
class AudioDevice {
 public:
  /// One playing of a clip. A voice that has ended, and `Voice()`, are harmless to every operation.
  enum class Voice : std::uint64_t {};

  struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  virtual ~AudioDevice() = default;

  virtual Voice Play(const AudioClip& clip, const Playback& playback) = 0;
  virtual void Adjust(Voice voice, const Playback& playback) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
};

/// The machine's sound output, or a silent device when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace seafront
