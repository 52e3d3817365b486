#include "platform/render/gl/TextureCache.h"

#include <algorithm>
#include <exception>

#include <GLES3/gl3.h>

#include "platform/base/Log.h"

namespace seafront {
namespace {

constexpr size_t kTextureBudget = 256 << 20;
/// The bake leaves room between sprites for two halvings.
constexpr int kSmallestLevel = 2;

std::shared_ptr<const Bitmap> PixelsOrMagenta(const Surface& surface) {
  try {
    return surface.Pixels();
  } catch (const std::exception& error) {
    Log::Error(error.what());
    auto magenta = std::make_shared<Bitmap>(1, 1);
    magenta->bytes = {255, 0, 255, 255};
    return magenta;
  }
}

void UploadCoverage(const Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void UploadWithMips(std::shared_ptr<const Bitmap> bitmap, int halvings) {
  const int levels = std::min(bitmap->width, bitmap->height) >> halvings > 0 ? halvings + 1 : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, bitmap->width, bitmap->height);
  for (int level = 0; level < levels; ++level) {
    if (level > 0) bitmap = std::make_shared<Bitmap>(bitmap->Halved());
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap->width, bitmap->height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap->bytes.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace

void TextureCache::Bind(const Surface& whole, float pixelsPerUnit) {
  const Surface& surface = whole.ForScale(pixelsPerUnit);
  Entry& entry = entries[surface.Key()];
  entry.lastDrawn = picture;
  if (entry.texture != 0 && entry.revision == surface.Revision()) {
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    return;
  }

  auto bitmap = PixelsOrMagenta(surface);
  glDeleteTextures(1, &entry.texture);
  entry = {.revision = surface.Revision(), .bytes = bitmap->bytes.size(), .lastDrawn = picture};
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (bitmap->channels == 1) {
    UploadCoverage(*bitmap);
  } else {
    UploadWithMips(std::move(bitmap), kSmallestLevel - (&surface == &whole ? 0 : 1));
  }
}

void TextureCache::EndPicture() {
  size_t total = 0;
  for (const auto& [key, entry] : entries) total += entry.bytes;
  if (total > kTextureBudget) {
    const auto oldest = std::ranges::min_element(entries, {}, [](const auto& item) { return item.second.lastDrawn; });
    if (oldest->second.lastDrawn != picture) {
      glDeleteTextures(1, &oldest->second.texture);
      entries.erase(oldest);
    }
  }
  ++picture;
}

}  // namespace seafront
