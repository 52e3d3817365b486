/*
 * Keeps pictures as encoded files and decodes them on demand. A baked image holds only its
 * resource path and reads the file at each use, while one from outside carries its bytes in
 * `content`. File hides that difference from Key, Pixels and EncodePng.
 */
#include "platform/render/Image.h"

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/resources/Resources.h"

namespace seafront {

std::shared_ptr<const Image> Image::Load(std::string_view resourcePath) {
  const std::string path = std::string(resourcePath) + ".png";
  const auto file = Runtime::GetHost().resources->Read(path);
  // Only the header is read here, so damage further on shows up when Decoded raises.
  const auto size = file ? PictureSize(*file) : std::nullopt;
  return size ? std::make_shared<Image>(path, Vec2(size->width, size->height)) : nullptr;
}

std::shared_ptr<const Image> Image::Decode(std::string file) {
  // Decoded once just to prove the file sound and learn its size; the pixels are then dropped and
  // the file kept.
  const auto bitmap = Bitmap::Decode(file);
  if (!bitmap) return nullptr;
  auto image = std::make_shared<Image>("", Vec2(bitmap->width, bitmap->height));
  image->content = std::move(file);
  return image;
}

std::string Image::EncodePng() const { return Decoded().EncodePng(); }

void Image::SetHalf(std::string resourceFile, float pixelsPerUnit) {
  half = std::make_unique<Image>(std::move(resourceFile), size / 2.0F);
  density = pixelsPerUnit;
}

const Image& Image::ForScale(float pixelsPerUnit) const {
  constexpr float kHalvingRatio = 1.75F;  // From this many texels to a pixel, the full size is hardly ever sampled.
  // With a density of 2, a scale of 1 takes the half (2 >= 1.75), but 1.2 keeps the full size (2 <
  // 2.1).
  return half && density >= kHalvingRatio * pixelsPerUnit ? *half : *this;
}

std::uint64_t Image::Key() const {
  if (!key) key = std::hash<std::string>()(File());
  return *key;
}

std::shared_ptr<const Bitmap> Image::Pixels() const {
  auto bitmap = std::make_shared<Bitmap>(Decoded());
  const bool baked = !path.empty();
  // Baked files are handed on as stored; only pictures from outside have their colours multiplied
  // by alpha here.
  if (!baked) bitmap->Premultiply();
  return bitmap;
}

std::string Image::File() const {
  return path.empty() ? content : Runtime::GetHost().resources->Read(path).value_or("");
}

Bitmap Image::Decoded() const {
  auto bitmap = Bitmap::Decode(File());
  if (!bitmap) Raise("{}: the picture is missing or damaged", path);
  return std::move(*bitmap);
}

}  // namespace seafront
