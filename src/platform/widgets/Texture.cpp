/*
 * Draws one image over its bounds, reshaping when `SetImage` replaces it.
 */
#include "platform/widgets/Texture.h"

#include <fmt/core.h>

#include "platform/templates/Fields.h"

namespace seafront {

void Texture::SetImage(std::shared_ptr<const Image> value) {
  image = std::move(value);
  Reshape();
}

void Texture::Bind(Fields& fields) {
  Widget::Bind(fields);
  if (std::string path; fields.Optional("texture", path)) {
    image = Image::Load("Textures/" + path);
    if (!image) fields.Fail(fmt::format("unknown texture \"{}\"", path));
  }
}

void Texture::BuildMesh(Mesh& built) {
  // With no image the mesh stays empty, so `Extent` gives none and `Draw` has no null image to
  // read.
  if (image) built.AddRect(Bounds(), {{0, 1}, {1, 0}});
}

}  // namespace seafront
