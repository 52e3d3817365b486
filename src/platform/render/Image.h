#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/render/Surface.h"

namespace seafront {

/// A picture kept as its file: a stand-alone texture or a page of an atlas. It is decoded only to be drawn.
class Image final : public Surface {
 public:
  /// A baked picture among the resources; `size` is in pixels.
  Image(std::string resourceFile, Vec2 size) : path(std::move(resourceFile)), size(size) {}

  /// The texture of that resource path ("Textures/HeadIcon/head_icon"), or null when there is none.
  static std::shared_ptr<const Image> Load(std::string_view resourcePath);
  /// The picture in a PNG or JPEG file from anywhere, or null when it is damaged or unreasonably large.
  static std::shared_ptr<const Image> Decode(std::string file);

  /// A PNG file that `Decode` reads back.
  std::string EncodePng() const;
  /// The bytes of its file; none when that is missing.
  std::string File() const;
  /// In pixels.
  Vec2 Size() const { return size; }
  /// Names a baked copy of half the size, for screens too small to show this one's pixels per layout unit.
  void SetHalf(std::string resourceFile, float pixelsPerUnit);

  std::uint64_t Key() const override;
  const Image& ForScale(float pixelsPerUnit) const override;
  std::shared_ptr<const Bitmap> Pixels() const override;

 private:
  Bitmap Decoded() const;

  std::string path;  // Empty for a picture from outside, which is kept in `content`.
  std::string content;
  Vec2 size;
  std::unique_ptr<const Image> half;
  float density = 0;
  mutable std::optional<std::uint64_t> key;
};

}  // namespace seafront
