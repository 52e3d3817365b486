/*
 * Keeps one texture per surface key and fills it when the surface is first bound or its revision
 * changes. `EndPicture` trims the cache towards its budget, while `LookAhead` uses the room left
 * to decode atlas pages before they are needed. Only the decoding runs on another thread; its
 * result waits in `coming` until `TakeComing` uploads it on the calling thread, as the context
 * requires.
 */
#include "platform/render/gl/TextureCache.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/base/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace seafront {
namespace {

constexpr size_t kTextureBudget = 256 << 20;
constexpr size_t kBytesPerPixel = 4;
/// The bake leaves room between sprites for two halvings.
constexpr int kSmallestLevel = 2;

std::shared_ptr<const Bitmap> PixelsOrMagenta(const Surface& surface) {
  try {
    return surface.Pixels();
  } catch (const std::exception& error) {
    Log::Error(error.what());
    // One pixel is enough, as texture coordinates are fractions. `Bind` has noted the revision by
    // then, so the failure is not retried until that changes.
    auto magenta = std::make_shared<Bitmap>(1, 1);
    magenta->bytes = {255, 0, 255, 255};
    return magenta;
  }
}

void UploadCoverage(const Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  // The shader multiplies the whole texel by the tint, so coverage has to appear in all four
  // channels.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// A smaller copy counts as one halving already done, so both end at the same size: 2048, 1024, 512
// or 1024, 512.
int HalvingsOf(const Surface& chosen, const Surface& whole) { return kSmallestLevel - (&chosen == &whole ? 0 : 1); }

TextureCache::Levels WithHalvings(std::shared_ptr<const Bitmap> bitmap, int halvings) {
  // All halvings or none: a side of 4 allows two (4 >> 2 = 1), a side of 3 does not.
  const bool canHalve = bitmap->channels > 1 && std::min(bitmap->width, bitmap->height) >> halvings > 0;
  TextureCache::Levels levels{std::move(bitmap)};
  for (int i = 0; canHalve && i < halvings; ++i) levels.push_back(std::make_shared<Bitmap>(levels.back()->Halved()));
  return levels;
}

/// Of a picture of that size in pixels with that many halvings.
size_t BytesWithHalvings(Vec2 size, int halvings) {
  auto pixels = static_cast<size_t>(size.x * size.y);
  size_t total = 0;
  // A page of 1024 x 1024 with one halving takes 4,194,304 + 1,048,576 = 5,242,880 bytes.
  for (int level = 0; level <= halvings; ++level, pixels /= 4) total += pixels * kBytesPerPixel;
  return total;
}

/// Touches nothing of the run, so any thread may do it.
TextureCache::Levels DecodePage(const std::string& file, int halvings) {
  auto bitmap = Bitmap::Decode(file);
  return bitmap ? WithHalvings(std::make_shared<Bitmap>(std::move(*bitmap)), halvings) : TextureCache::Levels();
}

void UploadColors(const TextureCache::Levels& levels) {
  // Fixes the size and number of levels for good, which is why `Upload` makes a new texture for
  // new colours.
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0]->width, levels[0]->height);
  for (int level = 0; const auto& bitmap : levels) {
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, bitmap->width, bitmap->height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap->bytes.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace

void TextureCache::Bind(const Surface& whole, float pixelsPerUnit) {
  const Surface& surface = whole.ForScale(pixelsPerUnit);
  // If this very surface is being decoded, waiting for it avoids decoding it twice.
  if (coming.valid() && comingKey == surface.Key()) TakeComing();
  Entry& entry = entries[surface.Key()];
  entry.lastDrawn = picture;
  if (entry.texture != 0 && entry.revision == surface.Revision()) {
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    return;
  }
  entry.revision = surface.Revision();
  Upload(entry, WithHalvings(PixelsOrMagenta(surface), HalvingsOf(surface, whole)));
}

void TextureCache::EndPicture() {
  if (TotalBytes() > kTextureBudget) {
    const auto oldest = std::ranges::min_element(entries, {}, [](const auto& item) { return item.second.lastDrawn; });
    // A texture used in this picture is never dropped, even over budget, and at most one goes per
    // picture. Pages loaded ahead but not yet drawn have `lastDrawn` at 0, so they are among the
    // first to go.
    if (oldest->second.lastDrawn != picture) {
      glDeleteTextures(1, &oldest->second.texture);
      entries.erase(oldest);
    }
  }
  ++picture;
}

void TextureCache::LookAhead(float pixelsPerUnit) {
  if (coming.valid()) {
    // Only asks, so a picture is not held up by a page still being decoded.
    if (coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    TakeComing();
  }
  // Another scale may call for other copies of the pages, so the walk starts again.
  if (std::exchange(scaleSeen, pixelsPerUnit) != pixelsPerUnit) pagesSeen = 0;
  for (const std::vector<const Image*>& pages = SpriteLibrary::Pages(); pagesSeen < pages.size();) {
    const Image& whole = *pages[pagesSeen++];
    const Image& page = whole.ForScale(pixelsPerUnit);
    const size_t bytes = BytesWithHalvings(page.Size(), HalvingsOf(page, whole));
    // A page without room is passed over until the scale changes, but a smaller one further on may
    // still fit.
    if (TotalBytes() + bytes > kTextureBudget || entries.contains(page.Key())) continue;
    comingKey = page.Key();
    comingBytes = bytes;
    // `std::async` copies its arguments, so the thread holds no reference to the page.
    coming = std::async(std::launch::async, DecodePage, page.File(), HalvingsOf(page, whole));
    return;
  }
}

TextureCache::Usage TextureCache::Memory() const {
  Usage usage{.decodingBytes = coming.valid() ? comingBytes : 0};
  for (const auto& [key, entry] : entries) {
    usage.pictures += entry.picture ? 1 : 0;
    (entry.picture ? usage.pictureBytes : usage.otherBytes) += entry.bytes;
  }
  return usage;
}

void TextureCache::Upload(Entry& entry, const Levels& levels) {
  const Bitmap& full = *levels.front();
  // The glyph page changes often, and keeps its memory.
  if (entry.texture != 0 && full.channels == 1 && entry.bytes == full.bytes.size()) {
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, full.width, full.height, GL_RED, GL_UNSIGNED_BYTE, full.bytes.data());
    return;
  }
  entry.bytes = 0;
  for (const auto& level : levels) entry.bytes += level->bytes.size();
  entry.picture = full.channels > 1;
  // OpenGL ignores the name 0, so a new entry needs no check.
  glDeleteTextures(1, &entry.texture);
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  full.channels == 1 ? UploadCoverage(full) : UploadColors(levels);
}

// A damaged page is left for `Bind` to report.
void TextureCache::TakeComing() {
  // `get` also leaves `coming` invalid, which lets `LookAhead` start the next page.
  if (const Levels levels = coming.get(); !levels.empty()) Upload(entries[comingKey], levels);
}

size_t TextureCache::TotalBytes() const {
  size_t total = 0;
  for (const auto& [key, entry] : entries) total += entry.bytes;
  return total;
}

}  // namespace seafront
