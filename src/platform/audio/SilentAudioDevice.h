#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace seafront {

/// A device that nobody hears. Each sound still "plays" for its length in engine time.
class SilentAudioDevice : public AudioDevice {
 public:
  Voice Play(const AudioClip& clip, const Playback& playback) override;
  void Adjust(Voice voice, const Playback& playback) override;
  void Stop(Voice voice) override { sounds.erase(voice); }
  bool IsPlaying(Voice voice) const override;

  /// The highest gain at which the clip at this path is playing now; 0 when it is not.
  float GainOf(std::string_view clipPath) const;

 private:
  struct Sound {
    bool HasEnded() const;

    std::string clipPath;
    Playback playback;
    double endTime;
  };

  std::map<Voice, Sound> sounds;
  std::uint64_t voiceCount = 0;
};

}  // namespace seafront
