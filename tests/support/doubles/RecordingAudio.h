#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioDevice.h"

namespace seafront {

/// A silent device that notes what it was asked to play.
class RecordingAudio final : public SilentAudioDevice {
 public:
  Voice Play(const AudioClip& clip, const Playback& playback) override {
    played.push_back(clip.path);
    return SilentAudioDevice::Play(clip, playback);
  }

  std::vector<std::string> played;  ///< Such as "Audio/Collect", oldest first.
};

}  // namespace seafront
