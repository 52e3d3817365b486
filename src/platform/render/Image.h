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
  Image(std::string resourceFile, Vec2 size, float density)
      : path(std::move(resourceFile)), size(size), density(density) {}

  /// The texture of that resource path ("Textures/HeadIcon/head_icon"), or null when there is none.
  static std::shared_ptr<const Image> Load(std::string_view resourcePath);
  /// The picture in a PNG or JPEG file from anywhere, or null when it is damaged or unreasonably large.
  static std::shared_ptr<const Image> Decode(std::string file);

  /// A PNG file that `Decode` reads back.
  std::string EncodePng() const;
  /// In pixels.
  Vec2 Size() const { return size; }

  std::uint64_t Key() const override;
  float Density() const override { return density; }
  std::shared_ptr<const Bitmap> Pixels() const override;

 private:
  std::string File() const;
  Bitmap Decoded() const;

  std::string path;  // Empty for a picture from outside, which is kept in `content`.
  std::string content;
  Vec2 size;
  float density;
  mutable std::optional<std::uint64_t> key;
};

}  // namespace seafront
