/*
 * Plays voices through OpenAL and falls back to a silent device when no output or context can be
 * had. Play gives each voice a fresh source and shares one buffer among all voices of a clip path.
 * Ended sources are released at the next Play, while buffers stay until the device is destroyed.
 * The calls act on the current context, which OpenAudioDevice sets before it builds the device.
 */
#include <map>
#include <ranges>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/BackendHush.h"
#include "platform/base/Log.h"

namespace seafront {
namespace {

using OutputHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// Plays through OpenAL: one buffer for each clip, one source for each voice.
class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(OutputHandle output, ContextHandle context) : output(std::move(output)), context(std::move(context)) {}

  ~OpenAlDevice() override {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. The
    // context is released last, since these calls need it and a current context must not be
    // destroyed.
    for (const ALuint source : sources | std::views::values) alDeleteSources(1, &source);
    for (const ALuint buffer : buffers | std::views::values) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
  }

  Voice Play(const AudioClip& clip, const Playback& playback) override {
    ReleaseEndedSources();
    ALuint source = 0;
    alGenSources(1, &source);
    // On failure the source stays 0, which is no source. The voice returned is 0 as well and
    // matches no entry, because the count starts at 1 and numbers are not reused.
    if (alIsSource(source) == AL_FALSE) return {};
    const Voice voice{++voiceCount};
    sources[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Adjust looks the voice up, so the source must be in the map by now. Setting it before the
    // start keeps the first moment from sounding at default gain.
    Adjust(voice, playback);
    alSourcePlay(source);
    return voice;
  }

  void Adjust(Voice voice, const Playback& playback) override {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    alSourcef(found->second, AL_GAIN, playback.gain);
    alSourcef(found->second, AL_PITCH, playback.pitch);
    alSourcei(found->second, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  }

  void Stop(Voice voice) override {
    // An unknown voice extracts nothing. Deleting a source also stops it if it is playing.
    if (const auto entry = sources.extract(voice)) alDeleteSources(1, &entry.mapped());
  }

  bool IsPlaying(Voice voice) const override {
    ALint state = AL_STOPPED;
    if (const auto found = sources.find(voice); found != sources.end()) {
      alGetSourcei(found->second, AL_SOURCE_STATE, &state);
    }
    return state == AL_PLAYING;
  }

 private:
  ALuint BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip.path);
    if (isNew) {
      alGenBuffers(1, &entry->second);
      const std::vector<std::int16_t> samples = clip.Samples();
      // OpenAL copies the samples, so the vector may go at the end of this block.
      alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    }
    return entry->second;
  }

  void ReleaseEndedSources() {
    for (auto next = sources.begin(); next != sources.end();) {
      // The iterator moves on first, because Stop removes the entry it pointed to.
      const Voice voice = (next++)->first;
      if (!IsPlaying(voice)) Stop(voice);
    }
  }

  OutputHandle output;
  // Declared after the output so that it is destroyed before the output is closed.
  ContextHandle context;
  std::map<std::string, ALuint> buffers;
  std::map<Voice, ALuint> sources;
  std::uint64_t voiceCount = 0;
};

OutputHandle OpenOutput() {
  const BackendHush hush;
  return {alcOpenDevice(nullptr), alcCloseDevice};
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  OutputHandle output = OpenOutput();
  ContextHandle context(output ? alcCreateContext(output.get(), nullptr) : nullptr, alcDestroyContext);
  if (context && alcMakeContextCurrent(context.get()) == ALC_TRUE) {
    return std::make_unique<OpenAlDevice>(std::move(output), std::move(context));
  }
  Log::Info("No sound device: the game runs silent.");
  return std::make_unique<SilentAudioDevice>();
}

}  // namespace seafront
