#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// Pixels in memory, top row first: four bytes each (red, green, blue, alpha), or one byte of coverage.
struct Bitmap {
  static constexpr int kMaxSide = 4096;

  Bitmap() = default;
  Bitmap(int width, int height, int channels = 4)
      : width(width), height(height), channels(channels), bytes(static_cast<size_t>(width) * height * channels) {}

  /// Nothing unless `file` is a whole PNG or JPEG picture of at most `kMaxSide` pixels each way.
  static std::optional<Bitmap> Decode(std::string_view file);
  std::string EncodePng() const;

  // For four channels only.
  /// Half as wide and half as high, each pixel the mean of four.
  Bitmap Halved() const;
  void Premultiply();

  std::uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
  const std::uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }

  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<std::uint8_t> bytes;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// What the header of a PNG or JPEG file says, without decoding the picture.
std::optional<PixelSize> PictureSize(std::string_view file);

}  // namespace seafront
