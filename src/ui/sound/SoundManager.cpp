/*
 * Plays the game's sounds on a fixed set of sources, gated by a music switch and an effects switch
 * that are saved as they change. `Init` reads both switches and must run first. Effect requests
 * take their clip from `EffectClipOf`, where null ends the request, so an effects switch that is
 * off blocks new sounds in one place. The loop also has a flag, `openChockingLoopVideo`, through
 * which `StopLoop` cancels a start that is still waiting.
 */
#include "ui/sound/SoundManager.h"

#include <algorithm>

#include "core/save/CommonDataHandler.h"
#include "platform/templates/Fields.h"

namespace seafront::inline GameUtils {
namespace {

constexpr float kMusicVolume = 1;
constexpr float kSourceVolume = 1;
constexpr float kUpgradeVolume = 0.7F;
constexpr float kFastMusicPitch = 1.5F;
constexpr float kLoopDelay = 3;

void PlayOn(AudioSource& player, const AudioClip* clip, float volume) {
  player.SetClip(clip);
  player.SetVolume(volume);
  player.Play();
}

}  // namespace

void SoundManager::Bind(Fields& fields) {
  fields.Required("_MusicPlayer", musicPlayer);
  fields.Required("_SourcePlayer", effectPlayers[0]);
  fields.Required("_SourcePlayer1", effectPlayers[1]);
  fields.Required("_SourcePlayer2", effectPlayers[2]);
  fields.Required("_SourcePlayer3", loopPlayer);
  fields.Required("_RepeatPlayerForHelicopter", repeatPlayerForHelicopter);
  fields.Required("_RepeatPlayerForTollStation", repeatPlayerForTollStation);
  fields.Required("_AudioClipList", audioClipList);
}

void SoundManager::Init() {
  musicIsOpen = CommonDataHandler::Instance().GameMusicState();
  sourceIsOpen = CommonDataHandler::Instance().GameSourceState();
  // The clip has to be in place before `CheckMusicState`, which plays whatever the player holds.
  musicPlayer->SetClip(ClipOf(AudioClipType::Bgm));
  SetEffectsVolume(kSourceVolume);
  CheckMusicState();
}

void SoundManager::ChangeMusicState(bool on) {
  musicIsOpen = on;
  CommonDataHandler::Instance().SetGameMusicState(on);
  CheckMusicState();
}

void SoundManager::ChangeSourceState(bool on) {
  sourceIsOpen = on;
  CommonDataHandler::Instance().SetGameSourceState(on);
  CheckSourceState();
}

void SoundManager::CheckMusicState() {
  musicPlayer->SetVolume(musicIsOpen ? kMusicVolume : 0);
  if (musicIsOpen) {
    musicPlayer->Play();
  } else {
    musicPlayer->Stop();
  }
}

void SoundManager::CheckSourceState() {
  // Volume 0 silences effects that are already running, while `EffectClipOf` holds back new ones.
  SetEffectsVolume(sourceIsOpen ? kSourceVolume : 0);
  // The loop keeps the volume that its distance gave it, so it is muted rather than turned down.
  loopPlayer->SetMuted(!sourceIsOpen);
}

void SoundManager::SetEffectsVolume(float volume) {
  for (const auto& player : effectPlayers) player->SetVolume(volume);
  repeatPlayerForHelicopter->SetVolume(volume);
  repeatPlayerForTollStation->SetVolume(volume);
}

void SoundManager::PlayOneShot(AudioClipType type, float volume, bool isCanCover) {
  const AudioClip* clip = EffectClipOf(type);
  if (clip == nullptr) return;
  // The first idle player is taken; with `isCanCover` the test passes at once, so it is the first
  // of the three even when that one is busy.
  const auto* player =
      std::ranges::find_if(effectPlayers, [&](const auto& it) { return isCanCover || !it->IsPlaying(); });
  if (player == effectPlayers.end()) return;
  (*player)->PlayOneShot(*clip, type == AudioClipType::Upgrade_Success ? kUpgradeVolume : volume);
}

void SoundManager::PlayLoop1(AudioClipType type, float volume) {
  const AudioClip* clip = EffectClipOf(type);
  if (clip == nullptr) return;
  // Requests that overlap each wait in a routine of their own but share this field. With 0.2 asked
  // at 0 s and 0.6 at 2 s, the loop starts at 3 s with volume 0.6, and the second routine then
  // only sets the volume again.
  loopVolume = volume;
  StartRoutine(PlayLoopAfterDelay(clip));
}

Routine SoundManager::PlayLoopAfterDelay(const AudioClip* clip) {
  if (loopPlayer->IsPlaying()) {
    loopPlayer->SetVolume(loopVolume);
    co_return;
  }
  // Set before the wait, so that a `StopLoop` during it can clear the flag and the start is
  // dropped.
  openChockingLoopVideo = true;
  co_await Seconds(kLoopDelay);
  // The camera has asked again on every frame of the wait, each time from where it is now.
  if (openChockingLoopVideo) KeepLoopPlaying(clip, loopVolume);
}

void SoundManager::PlayLoop(AudioClipType type, float volume) {
  const AudioClip* clip = EffectClipOf(type);
  if (clip == nullptr) return;
  openChockingLoopVideo = true;
  KeepLoopPlaying(clip, volume);
}

// The camera asks for the loop on every frame of the delay; were each request to restart it, it would only buzz.
void SoundManager::KeepLoopPlaying(const AudioClip* clip, float volume) {
  if (loopPlayer->IsPlaying()) {
    // A loop that is playing keeps its clip, even when `clip` is another one.
    loopPlayer->SetVolume(volume);
  } else {
    PlayOn(*loopPlayer, clip, volume);
  }
}

// A stop holds whatever the effects switch says: a source left playing muted would sound again when it is turned on.
void SoundManager::StopLoop(AudioClipType type) {
  // Cleared before the clip test, so that a type without a clip still cancels a waiting start.
  openChockingLoopVideo = false;
  if (ClipOf(type) != nullptr) loopPlayer->Stop();
}

void SoundManager::StartRepeatShot(AudioClipType type, RepeatAudioSourceType repeatType, float volume) {
  const AudioClip* clip = EffectClipOf(type);
  AudioSource* source = GetAudioSourceByType(repeatType);
  if (clip != nullptr && source != nullptr) PlayOn(*source, clip, volume);
}

void SoundManager::StopRepeatShot(RepeatAudioSourceType repeatType) {
  AudioSource* source = GetAudioSourceByType(repeatType);
  if (source != nullptr) source->Stop();
}

AudioSource* SoundManager::GetAudioSourceByType(RepeatAudioSourceType repeatType) const {
  switch (repeatType) {
    case RepeatAudioSourceType::Helicopter: return repeatPlayerForHelicopter.Get();
    case RepeatAudioSourceType::TollStation: return repeatPlayerForTollStation.Get();
  }
  return nullptr;
}

void SoundManager::ChangeMusicSpeed(bool speedUp) { musicPlayer->SetPitch(speedUp ? kFastMusicPitch : 1); }

void SoundManager::ChangeBackgroundMuisc(AudioClipType type) {
  const AudioClip* clip = ClipOf(type);
  // A request made while the music is off is dropped, and switching it on later plays the clip the
  // player already had.
  if (musicIsOpen && clip != nullptr) PlayOn(*musicPlayer, clip, kMusicVolume);
}

const AudioClip* SoundManager::ClipOf(AudioClipType type) const {
  // The enumerator's value is the index: `Collect` is 3 and takes the fourth clip. A list that is
  // too short gives null instead of a read past its end.
  const auto index = static_cast<size_t>(type);
  return index < audioClipList.size() ? audioClipList[index] : nullptr;
}

}  // namespace seafront::inline GameUtils
