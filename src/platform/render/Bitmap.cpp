/*
 * Decodes PNG and JPEG files to RGBA bitmaps, writes bitmaps as PNG, and halves or premultiplies
 * them. Decode takes the size from the file header first, refuses sizes out of range, and only
 * then allocates memory and runs the decoder for that format. Each decoder must agree with that
 * size before it writes into the bitmap.
 */
#include "platform/render/Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <png.h>

#include "platform/base/Error.h"

namespace seafront {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended over the others. Bytes 1 and 2 give
  // 1 * 256 + 2 = 258; more than four would overflow.
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<PixelSize> JpegSize(std::string_view file) {
  // Walks from segment to segment. A length counts its own two bytes but not the two of the
  // marker, so a segment at 2 with length 16 is followed by one at 20. Even a length of 0 moves on
  // by two, so the loop ends.
  for (size_t at = kJpegSignature.size(); at + 9 <= file.size(); at += 2 + BigEndian(file.substr(at + 2, 2))) {
    const std::uint32_t marker = BigEndian(file.substr(at, 2));
    const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
    if (startsFrame) {
      // In a frame header the height comes before the width.
      return PixelSize{static_cast<int>(BigEndian(file.substr(at + 7, 2))),
                       static_cast<int>(BigEndian(file.substr(at + 5, 2)))};
    }
  }
  return std::nullopt;
}

/// A clear bitmap in large pages of memory, where the system has them: taking an atlas's worth in small ones can cost
/// more than decoding it.
Bitmap LargeBitmap(int width, int height) {
  constexpr size_t kLargePage = 2 << 20;
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  const size_t size = static_cast<size_t>(width) * height * bitmap.channels;
  // Reserving gets the memory without writing to it. The advice has to come before `resize`, whose
  // zeroing touches the pages for the first time and stays within this reserved block.
  bitmap.bytes.reserve(size);
  void* start = bitmap.bytes.data();
  // Moves `start` up to a large page boundary and shortens `rest` to match. A bitmap with no room
  // for one aligned large page skips the advice, which is only a hint in any case.
  if (size_t rest = size; std::align(kLargePage, kLargePage, start, rest) != nullptr) {
    madvise(start, rest - rest % kLargePage, MADV_HUGEPAGE);
  }
  bitmap.bytes.resize(size);
  return bitmap;
}

bool DecodePng(std::string_view file, Bitmap& into) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0) return false;
  png.format = PNG_FORMAT_RGBA;
  // libpng writes rows without gaps into a buffer whose length it is not told, so the sizes must
  // match first.
  const bool decoded = PNG_IMAGE_SIZE(png) == into.bytes.size() &&
                       png_image_finish_read(&png, nullptr, into.bytes.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return decoded;
}

bool DecodeJpeg(std::string_view file, Bitmap& into) {
  // The 1 has SDL close the stream, even when loading fails.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, "JPG"), SDL_FreeSurface);
  return surface && surface->w == into.width && surface->h == into.height &&
         SDL_ConvertPixels(into.width, into.height, surface->format->format, surface->pixels, surface->pitch,
                           SDL_PIXELFORMAT_RGBA32, into.bytes.data(), into.width * into.channels) == 0;
}

}  // namespace

std::optional<PixelSize> PictureSize(std::string_view file) {
  constexpr size_t kPngWidthAt = 16;
  if (file.starts_with(kJpegSignature)) return JpegSize(file);
  // The width follows the signature (8 bytes), the chunk length (4) and the chunk type (4); the
  // height takes the next four bytes.
  if (!file.starts_with(kPngSignature) || file.size() < kPngWidthAt + 8) return std::nullopt;
  return PixelSize{static_cast<int>(BigEndian(file.substr(kPngWidthAt, 4))),
                   static_cast<int>(BigEndian(file.substr(kPngWidthAt + 4, 4)))};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  const auto size = PictureSize(file);
  // Values too large for an int turn negative in PictureSize and fail the lower bound.
  if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kMaxSide) {
    return std::nullopt;
  }
  Bitmap bitmap = LargeBitmap(size->width, size->height);
  if (!(file.starts_with(kPngSignature) ? DecodePng(file, bitmap) : DecodeJpeg(file, bitmap))) return std::nullopt;
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the encoded size. Writing replaces it with the real length, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  if (png_image_write_to_memory(&png, file.data(), &size, 0, bytes.data(), 0, nullptr) == 0) {
    Raise("cannot encode a picture: {}", png.message);
  }
  file.resize(size);
  return file;
}

Bitmap Bitmap::Halved() const {
  // Too small to halve, so it comes back unchanged. Otherwise an odd last row or column is
  // dropped: a width of 5 gives 2.
  if (width < 2 || height < 2) return *this;
  constexpr std::uint64_t kEveryOtherByte = 0x00FF00FF00FF00FF;
  Bitmap half = LargeBitmap(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upperRow = At(0, 2 * y);
    const std::uint8_t* lowerRow = At(0, 2 * y + 1);
    std::uint8_t* out = half.At(0, y);
    for (int x = 0; x < half.width; ++x, upperRow += 8, lowerRow += 8, out += 4) {
      // Two pixels of each row at once, every channel summed in sixteen bits of its own.
      std::uint64_t upper = 0;
      std::uint64_t lower = 0;
      std::memcpy(&upper, upperRow, sizeof upper);
      std::memcpy(&lower, lowerRow, sizeof lower);
      // Holds two channels of each pixel in lanes of sixteen bits, while `odd` holds the other
      // two. Four bytes add up to at most 1020, so no lane spills into the next.
      const std::uint64_t even = (upper & kEveryOtherByte) + (lower & kEveryOtherByte);
      const std::uint64_t odd = (upper >> 8 & kEveryOtherByte) + (lower >> 8 & kEveryOtherByte);
      // Adding the upper half brings in the second pixel, and the 2 in each lane rounds. Values
      // 10, 20, 30 and 42 sum to 102, and 104 >> 2 is 26. The mask clears bits shifted in from the
      // neighbouring lane.
      const std::uint32_t mean = ((even + (even >> 32) + 0x00020002) >> 2 & 0x00FF00FF) |
                                 ((odd + (odd >> 32) + 0x00020002) >> 2 & 0x00FF00FF) << 8;
      std::memcpy(out, &mean, sizeof mean);
    }
  }
  return half;
}

void Bitmap::Premultiply() {
  for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. A second run
    // would darken translucent pixels again.
    for (int c = 0; c < 3; ++c) pixel[c] = (pixel[c] * pixel[3] + 127) / 255;
  }
}

}  // namespace seafront
