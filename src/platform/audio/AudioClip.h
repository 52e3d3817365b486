#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// One sound of 16-bit mono samples.
struct AudioClip {
  /// The clip at a resource path without its extension ("Audio/Collect"), kept for the run. Null when there is no such
  /// file; raises when the file is not a 16-bit mono WAV.
  static const AudioClip* Load(std::string_view path);

  /// Read from the file again: the device keeps its own copy of a clip it plays, and most are seldom played.
  std::vector<std::int16_t> Samples() const;
  /// In seconds.
  double Length() const { return static_cast<double>(sampleCount) / sampleRate; }

  std::string path;
  int sampleRate = 1;
  size_t sampleCount = 0;
};

/// A field that names a clip by its path.
bool ParseField(std::string_view text, const AudioClip*& value);

}  // namespace seafront
