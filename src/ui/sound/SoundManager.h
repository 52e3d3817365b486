#pragma once

#include <array>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "platform/audio/AudioSource.h"
#include "ui/sound/AudioClipType.h"

namespace seafront::inline GameUtils {

/// All sound of the game: the music, short effects, one delayed loop and two repeating sources, under the player's
/// two switches. It plays nothing before `Init`.
class SoundManager final : public MonoSingleton<SoundManager> {
 public:
  void Init();
  void ChangeMusicState(bool on);
  void ChangeSourceState(bool on);

  /// With `isCanCover` the effect plays whatever else does; without, it is dropped when all three players are busy.
  void PlayOneShot(AudioClipType type, float volume = 1, bool isCanCover = false);

  /// Starts the loop after 3 s unless it is stopped before; a loop that is playing only takes the volume.
  void PlayLoop1(AudioClipType type, float volume);
  void PlayLoop(AudioClipType type, float volume);
  void StopLoop(AudioClipType type);
  /// Whether the loop is wanted.
  bool OpenChockingLoopVideo() const { return openChockingLoopVideo; }

  void StartRepeatShot(AudioClipType type, RepeatAudioSourceType repeatType, float volume);
  void StopRepeatShot(RepeatAudioSourceType repeatType);
  AudioSource* GetAudioSourceByType(RepeatAudioSourceType repeatType) const;

  void ChangeMusicSpeed(bool speedUp);
  void ChangeBackgroundMuisc(AudioClipType type);

 private:
  void Bind(Fields& fields) override;
  void CheckMusicState();
  void CheckSourceState();
  void SetEffectsVolume(float volume);
  Routine PlayLoopAfterDelay(const AudioClip* clip);
  void KeepLoopPlaying(const AudioClip* clip, float volume);
  const AudioClip* ClipOf(AudioClipType type) const;
  /// Null while effects are off.
  const AudioClip* EffectClipOf(AudioClipType type) const { return sourceIsOpen ? ClipOf(type) : nullptr; }

  Ref<AudioSource> musicPlayer;
  std::array<Ref<AudioSource>, 3> effectPlayers;
  Ref<AudioSource> loopPlayer;
  Ref<AudioSource> repeatPlayerForHelicopter;
  Ref<AudioSource> repeatPlayerForTollStation;
  std::vector<const AudioClip*> audioClipList;
  bool musicIsOpen = false;
  bool sourceIsOpen = false;
  bool openChockingLoopVideo = false;
  float loopVolume = 0;  ///< The latest volume asked of the loop.
};

}  // namespace seafront::inline GameUtils
