#pragma once

#include <memory>

#include "platform/render/Image.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Shows a picture that is in no atlas, by default at one unit a pixel.
/// Template: `texture` (a path below the folder "Textures").
class Texture final : public Widget {
 public:
  /// Null when it shows nothing.
  const std::shared_ptr<const Image>& GetImage() const { return image; }
  void SetImage(std::shared_ptr<const Image> value);

 private:
  void Bind(Fields& fields) override;
  Vec2 ContentSize() const override { return image ? image->Size() : Vec2(); }
  void BuildMesh(Mesh& built) override;
  void Draw(const Canvas& canvas) override { DrawTextured(canvas, mesh, *image); }

  std::shared_ptr<const Image> image;
};

}  // namespace seafront
