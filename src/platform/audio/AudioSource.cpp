/*
 * Keeps a list of the voices it has started and passes every change of volume, pitch, loop or mute
 * on to them. Begin is the one place that adds a voice and sets the device. Before its first call
 * the device is null, but the list is empty too, so the loops over it do nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/base/Runtime.h"
#include "platform/templates/Fields.h"

namespace seafront {

void AudioSource::Bind(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("volume", volume);
  fields.Optional("pitch", pitch);
  fields.Optional("loop", loop);
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0F, 1.0F);
  AdjustSounds();
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  AdjustSounds();
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  AdjustSounds();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  AdjustSounds();
}

void AudioSource::Play() {
  for (const Sound& sound : sounds) {
    if (!sound.isOneShot) device->Stop(sound.voice);
  }
  if (clip != nullptr) Begin(*clip, {.volumeScale = 1, .isOneShot = false});
}

void AudioSource::PlayOneShot(const AudioClip& other, float volumeScale) {
  Begin(other, {.volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
  for (const Sound& sound : sounds) device->Stop(sound.voice);
  sounds.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(sounds, [this](const Sound& sound) { return device->IsPlaying(sound.voice); });
}

void AudioSource::Begin(const AudioClip& played, Sound sound) {
  device = Runtime::GetHost().audio;
  // The sound is dropped, not put off until later.
  if (device == nullptr || !IsLive()) return;
  // Voices that ended by themselves are forgotten here, which keeps the list from growing with
  // every one-shot.
  std::erase_if(sounds, [this](const Sound& earlier) { return !device->IsPlaying(earlier.voice); });
  sound.voice = device->Play(played, PlaybackOf(sound));
  sounds.push_back(sound);
}

AudioDevice::Playback AudioSource::PlaybackOf(const Sound& sound) const {
  // A volume of 0.5 and a scale of 0.5 give a gain of 0.25. One-shots ignore the loop setting, or
  // they would never end.
  return {.gain = muted ? 0 : volume * sound.volumeScale, .pitch = pitch, .loop = loop && !sound.isOneShot};
}

void AudioSource::AdjustSounds() {
  for (const Sound& sound : sounds) device->Adjust(sound.voice, PlaybackOf(sound));
}

}  // namespace seafront
