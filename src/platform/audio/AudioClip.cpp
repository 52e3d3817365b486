/*
 * Loads 16-bit mono WAV files and keeps one record for each path. Load stores the sample rate and
 * count but not the samples; Samples reads the file again and checks it against that record. Both
 * go through WaveData, which views the file's bytes, so the file must outlive the result.
 */
#include "platform/audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <map>
#include <optional>

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/resources/Resources.h"

namespace seafront {
namespace {

struct LoadedClips {
  // A map does not move its entries on insertion, so the pointers that Load hands out stay valid
  // as more clips arrive.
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
// The header is copied byte for byte from the file, which works only without padding and with the
// file's byte order.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

/// Checks the header, and gives the samples' bytes.
std::string_view WaveData(std::string_view path, std::string_view file, int& sampleRate) {
  constexpr int kPcm = 1;
  WaveHeader header{};
  // A file of 44 bytes or fewer leaves the header zeroed. The encoding test then fails before the
  // subtraction below can wrap around.
  if (file.size() > sizeof header) std::memcpy(&header, file.data(), sizeof header);
  const bool supported = file.starts_with("RIFF") && std::string_view(header.dataTag, 4) == "data" &&
                         header.encoding == kPcm && header.channels == 1 && header.bitsPerSample == 16 &&
                         header.sampleRate > 0 && header.dataSize > 1 && header.dataSize <= file.size() - sizeof header;
  if (!supported) Raise("{}.wav is not a whole 16-bit mono WAV file", path);

  sampleRate = header.sampleRate;
  // Drops an odd last byte: a size of 5 gives 4 bytes, two whole samples.
  return file.substr(sizeof header, header.dataSize / 2 * 2);
}

std::optional<std::string> ReadWave(std::string_view path) {
  return Runtime::GetHost().resources->Read(std::string(path) + ".wav");
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
  auto& clips = Runtime::Get<LoadedClips>().byPath;
  if (const auto found = clips.find(path); found != clips.end()) return &found->second;
  const auto file = ReadWave(path);
  // A missing file is not remembered, so the next Load of this path looks again.
  if (!file) return nullptr;
  AudioClip clip{.path = std::string(path)};
  clip.sampleCount = WaveData(path, *file, clip.sampleRate).size() / 2;
  return &clips.emplace(path, std::move(clip)).first->second;
}

std::vector<std::int16_t> AudioClip::Samples() const {
  const auto file = ReadWave(path);
  int rate = 0;
  // A file that has gone leaves the rate at 0, which no loaded clip has, so the check below
  // raises.
  const std::string_view data = file ? WaveData(path, *file, rate) : std::string_view();
  if (data.size() != sampleCount * 2 || rate != sampleRate) Raise("{}.wav changed while the game ran", path);
  std::vector<std::int16_t> samples(sampleCount);
  std::memcpy(samples.data(), data.data(), data.size());
  return samples;
}

bool ParseField(std::string_view text, const AudioClip*& value) {
  value = AudioClip::Load(text);
  return value != nullptr;
}

}  // namespace seafront
