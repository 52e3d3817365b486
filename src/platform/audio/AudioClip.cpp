#include "platform/audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <map>

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/resources/Resources.h"

namespace seafront {
namespace {

struct LoadedClips {
  std::map<std::string, AudioClip, std::less<>> byPath;
};

/// The plain 44-byte header that the bake tool writes.
struct WaveHeader {
  char riffTag[4];
  std::uint32_t riffSize;
  char formatTag[8];
  std::uint32_t formatSize;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::int32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerSample;
  std::uint16_t bitsPerSample;
  char dataTag[4];
  std::uint32_t dataSize;
};
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

AudioClip DecodeWave(std::string_view path, std::string_view file) {
  constexpr int kPcm = 1;
  WaveHeader header{};
  if (file.size() > sizeof header) std::memcpy(&header, file.data(), sizeof header);
  const bool supported = file.starts_with("RIFF") && std::string_view(header.dataTag, 4) == "data" &&
                         header.encoding == kPcm && header.channels == 1 && header.bitsPerSample == 16 &&
                         header.sampleRate > 0 && header.dataSize > 1 && header.dataSize <= file.size() - sizeof header;
  if (!supported) Raise("{}.wav is not a whole 16-bit mono WAV file", path);

  AudioClip clip{std::string(path), header.sampleRate, std::vector<std::int16_t>(header.dataSize / 2)};
  std::memcpy(clip.samples.data(), file.data() + sizeof header, clip.samples.size() * 2);
  return clip;
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
  auto& clips = Runtime::Get<LoadedClips>().byPath;
  if (const auto found = clips.find(path); found != clips.end()) return &found->second;
  const auto file = Runtime::GetHost().resources->Read(std::string(path) + ".wav");
  return file ? &clips.emplace(path, DecodeWave(path, *file)).first->second : nullptr;
}

bool ParseField(std::string_view text, const AudioClip*& value) {
  value = AudioClip::Load(text);
  return value != nullptr;
}

}  // namespace seafront
