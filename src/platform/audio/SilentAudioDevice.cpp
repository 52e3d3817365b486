/*
 * Stands in for a sound output by keeping time only: each sound gets the moment at which it would
 * end, and counts as playing until then. Entries that have ended stay until the next Play, so
 * every reader must ask HasEnded.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/base/Time.h"

namespace seafront {

bool SilentAudioDevice::Sound::HasEnded() const { return !playback.loop && Time::Now() >= endTime; }

AudioDevice::Voice SilentAudioDevice::Play(const AudioClip& clip, const Playback& playback) {
  std::erase_if(sounds, [](const auto& entry) { return entry.second.HasEnded(); });
  const Voice voice{++voiceCount};
  // A clip of 3 seconds at pitch 2 ends after 1.5 seconds.
  sounds.emplace(voice, Sound{clip.path, playback, Time::Now() + clip.Length() / playback.pitch});
  return voice;
}

void SilentAudioDevice::Adjust(Voice voice, const Playback& playback) {
  if (!IsPlaying(voice)) return;
  Sound& sound = sounds.at(voice);
  // Rescales what is left: 2 seconds at pitch 1 become 1 second at pitch 2.
  sound.endTime = Time::Now() + (sound.endTime - Time::Now()) * sound.playback.pitch / playback.pitch;
  sound.playback = playback;
}

bool SilentAudioDevice::IsPlaying(Voice voice) const {
  const auto found = sounds.find(voice);
  return found != sounds.end() && !found->second.HasEnded();
}

float SilentAudioDevice::GainOf(std::string_view clipPath) const {
  float gain = 0;
  for (const auto& [voice, sound] : sounds) {
    if (sound.clipPath == clipPath && !sound.HasEnded()) gain = std::max(gain, sound.playback.gain);
  }
  return gain;
}

}  // namespace seafront
