/*
 * Checks the sound manager through the host's audio, which records the clips played and the gain
 * of each. Launch restarts the program and creates a new manager, but the host and its store stay,
 * so saved switches carry over. One-shot effects share a few players, while loops and repeated
 * shots run until stopped and are silenced by the effects switch. Two tests at the end read clips
 * directly from altered sound files.
 */
#include "ui/sound/SoundManager.h"

#include <fmt/core.h>

#include "platform/base/EnumNames.h"
#include "platform/base/Time.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/templates/Template.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public RunTest {
 protected:
  SoundManagerTest() { Launch(); }

  void Launch() {
    Restart();
    ComponentTypes::Current().Add<SoundManager>();
    sound = Template::Load("Music/SoundManager")->Instantiate().Get<SoundManager>();
    sound->Init();
    // Cleared after Init, so that sounds of the start itself do not appear in the lists compared
    // below.
    host.audio.played.clear();
  }

  Ref<SoundManager> sound;
};

TEST_F(SoundManagerTest, EveryTypePlaysTheClipOfItsName) {
  // Relies on the values running without gaps from 0 to Bomb; a type placed after Bomb would not
  // be checked.
  for (int i = 0; i <= static_cast<int>(AudioClipType::Bomb); ++i) {
    const auto type = static_cast<AudioClipType>(i);
    // No time passes between the clips, so the last argument has to allow each to take over a busy
    // player.
    sound->PlayOneShot(type, 1, true);
    EXPECT_EQ(host.audio.played.back(), fmt::format("Audio/{}", NameOf(type)));
  }
  EXPECT_FLOAT_EQ(host.audio.GainOf("Audio/Upgrade_Success"), 0.7F);
}

TEST_F(SoundManagerTest, AFourthEffectIsDroppedUnlessItMayCoverOrAPlayerHasFinished) {
  // Occupies all three players. Bomb is then dropped, Whistle may cover one, and GetToy plays
  // because half a second has freed a player.
  for (int i = 0; i < 3; ++i) sound->PlayOneShot(AudioClipType::Collect);
  host.audio.played.clear();
  sound->PlayOneShot(AudioClipType::Bomb);
  sound->PlayOneShot(AudioClipType::Whistle, 1, true);
  engine->Frame(0.5F);
  sound->PlayOneShot(AudioClipType::GetToy);
  EXPECT_THAT(host.audio.played, ElementsAre("Audio/Whistle", "Audio/GetToy"));
}

TEST_F(SoundManagerTest, TheLoopStartsOnceAfterThreeSecondsUnlessStoppedBefore) {
  sound->PlayLoop1(AudioClipType::Trafficjam, 1);
  engine->Frame(2);
  // Stopping after two seconds must discard the time already waited, or the loop would start
  // during the next two.
  sound->StopLoop(AudioClipType::Trafficjam);
  engine->Frame(2);
  for (int frame = 0; frame < 400; ++frame) {
    // Three seconds are about 180 frames at 60 a second, so up to frame 175 nothing may play, even
    // though the loop is asked for in every frame.
    ASSERT_TRUE(frame > 175 || host.audio.played.empty());
    sound->PlayLoop1(AudioClipType::Trafficjam, 0.4F);
    engine->Frame(Time::kFrameStep);
  }
  EXPECT_THAT(host.audio.played, ElementsAre("Audio/Trafficjam"));
  EXPECT_FLOAT_EQ(host.audio.GainOf("Audio/Trafficjam"), 0.4F);
}

TEST_F(SoundManagerTest, SwitchingEffectsOffSilencesWhatRepeatsUntilTheyAreOnAgain) {
  sound->StartRepeatShot(AudioClipType::Helicopter, RepeatAudioSourceType::Helicopter, 0.7F);
  sound->PlayLoop(AudioClipType::Trafficjam, 0.5F);
  sound->ChangeSourceState(false);
  engine->Frame(20);
  EXPECT_EQ(host.audio.GainOf("Audio/Helicopter"), 0);
  EXPECT_EQ(host.audio.GainOf("Audio/Trafficjam"), 0);

  sound->ChangeSourceState(true);
  // The helicopter returns at gain 1, so the 0.7 at its start is not a volume. The loop returns at
  // the 0.5 it was given.
  EXPECT_EQ(host.audio.GainOf("Audio/Helicopter"), 1);
  EXPECT_EQ(host.audio.GainOf("Audio/Trafficjam"), 0.5F);
  sound->StopRepeatShot(RepeatAudioSourceType::Helicopter);
  EXPECT_EQ(host.audio.GainOf("Audio/Helicopter"), 0);
}

TEST_F(SoundManagerTest, WhatIsStoppedWhileEffectsAreOffStaysSilentWhenTheyAreOnAgain) {
  sound->StartRepeatShot(AudioClipType::Helicopter, RepeatAudioSourceType::Helicopter, 0.7F);
  // Uses the same clip as the loop below, so its gain is 0 at the end only if both have really
  // stopped.
  sound->StartRepeatShot(AudioClipType::Trafficjam, RepeatAudioSourceType::TollStation, 1);
  sound->PlayLoop(AudioClipType::Trafficjam, 0.5F);
  sound->ChangeSourceState(false);
  // A stop while muted has to be remembered, or switching effects on would bring the sound back.
  sound->StopRepeatShot(RepeatAudioSourceType::Helicopter);
  sound->StopRepeatShot(RepeatAudioSourceType::TollStation);
  sound->StopLoop(AudioClipType::Trafficjam);
  sound->ChangeSourceState(true);
  engine->Frame(1);
  EXPECT_EQ(host.audio.GainOf("Audio/Helicopter"), 0);
  EXPECT_EQ(host.audio.GainOf("Audio/Trafficjam"), 0);
  EXPECT_FALSE(sound->OpenChockingLoopVideo());
}

TEST_F(SoundManagerTest, TheLoopStartsAtTheVolumeLastAskedFor) {
  for (int frame = 0; frame < 200; ++frame) {
    // The volume falls by 1/400 a frame, so a loop starting at frame 180 must have 0.55, not the 1
    // of the first request.
    sound->PlayLoop1(AudioClipType::Trafficjam, 1 - static_cast<float>(frame) / 400);
    engine->Frame(Time::kFrameStep);
    if (host.audio.GainOf("Audio/Trafficjam") > 0) {
      ASSERT_FLOAT_EQ(host.audio.GainOf("Audio/Trafficjam"), 1 - static_cast<float>(frame) / 400) << frame;
    }
  }
  // Without this check the test would pass if the loop never started.
  EXPECT_GT(host.audio.GainOf("Audio/Trafficjam"), 0);
}

TEST_F(SoundManagerTest, BothSwitchesLastOverARestart) {
  EXPECT_EQ(host.audio.GainOf("Audio/Bgm"), 1);
  sound->ChangeMusicState(false);
  sound->ChangeSourceState(false);
  Launch();
  sound->PlayOneShot(AudioClipType::Bomb, 1, true);
  sound->StartRepeatShot(AudioClipType::Helicopter, RepeatAudioSourceType::Helicopter, 1);
  sound->PlayLoop1(AudioClipType::Trafficjam, 1);
  // Longer than the three seconds a loop waits, so a delayed start would be noticed too.
  engine->Frame(4);
  EXPECT_THAT(host.audio.played, IsEmpty());
  EXPECT_EQ(host.audio.GainOf("Audio/Bgm"), 0);
}

TEST_F(SoundManagerTest, ACutOffSoundFileIsRefused) {
  // The header survives the cut and still announces the full length. Such a file throws, whereas
  // an absent one gives null.
  host.resources.Override("Audio/Cut.wav", host.resources.Read("Audio/Bomb.wav")->substr(0, 100));
  EXPECT_ANY_THROW(AudioClip::Load("Audio/Cut"));
  EXPECT_EQ(AudioClip::Load("Audio/Absent"), nullptr);
}

TEST_F(SoundManagerTest, AClipGivesTheSamplesOfItsFile) {
  std::string file = host.resources.Read("Audio/Bomb.wav")->substr(0, 44);
  const std::uint32_t dataSize = 6;
  // In this file's 44-byte header the last four bytes hold the length of the data; six bytes make
  // three samples of 16 bits.
  file.replace(40, 4, reinterpret_cast<const char*>(&dataSize), 4);
  // The length is given because the text contains zero bytes, and the first would otherwise end
  // it.
  file += std::string("\x01\x00\xFF\xFF\x00\x80", 6);
  host.resources.Override("Audio/Short.wav", file);

  const AudioClip* clip = AudioClip::Load("Audio/Short");
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->Length(), 3.0 / clip->sampleRate);
  EXPECT_THAT(clip->Samples(), ElementsAre(1, -1, -32768));

  host.resources.Override("Audio/Short.wav", file.substr(0, 46));
  // Samples reads the file again on each call, so the clip loaded earlier notices that only one of
  // its three samples is left.
  EXPECT_ANY_THROW(clip->Samples());
}

}  // namespace
}  // namespace seafront
