#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Plays its clip, and any number of others once each on top of it. It falls silent when it is switched off.
/// Template: `clip`, `volume`, `pitch`, `loop`.
class AudioSource final : public Component {
 public:
  ~AudioSource() override { Stop(); }

  const AudioClip* Clip() const { return clip; }
  /// Takes effect at the next `Play`.
  void SetClip(const AudioClip* value) { clip = value; }
  /// From 0 to 1. Like the pitch, it also acts on what is already playing.
  float Volume() const { return volume; }
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  void SetLoop(bool value);
  /// A muted source plays on unheard and keeps its volume.
  void SetMuted(bool value);

  /// Plays the clip from its start.
  void Play();
  /// Plays `other` once at `volumeScale` times the source's volume, cutting nothing short.
  void PlayOneShot(const AudioClip& other, float volumeScale = 1);
  void Stop();
  /// Whether the clip or any one-shot is still sounding.
  bool IsPlaying() const;

 private:
  struct Sound {
    AudioDevice::Voice voice;
    float volumeScale;
    bool isOneShot;
  };

  void Bind(Fields& fields) override;
  void OnDisable() override { Stop(); }
  void Begin(const AudioClip& played, Sound sound);
  AudioDevice::Playback PlaybackOf(const Sound& sound) const;
  void AdjustSounds();

  const AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool muted = false;
  AudioDevice* device = nullptr;  // Kept, because the source may be stopped while its run is being taken down.
  std::vector<Sound> sounds;
};

}  // namespace seafront
