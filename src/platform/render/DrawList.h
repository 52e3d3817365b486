#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Surface.h"

namespace seafront {

/// How triangles are filled. Those that agree in all of it can go out in one draw call.
struct Paint {
  enum class Program { Opaque, Solid, Textured, Gray, Sweep };

  Program program = Program::Solid;
  const Surface* surface = nullptr;
  /// For `Sweep`: the band of light is brightest where `x * sweep.x + y * sweep.y + sweep.z` is 0, and ends at -1
  /// and 1.
  glm::vec3 sweep{};

  bool operator==(const Paint&) const = default;
};

/// One picture, as triangles in pixels from the bottom left corner, sorted into as few draw calls as their order
/// allows.
class DrawList {
 public:
  /// One draw call.
  struct Batch {
    Paint paint;
    Rect clip;
    std::vector<std::uint32_t> indices;
    std::vector<Rect> covered;  ///< Together these cover all of its triangles.
  };

  /// Starts an empty picture. `pixelsPerUnit` is how large the layout is drawn when no object is scaled.
  void Begin(PixelSize size, float pixelsPerUnit, Color background);

  /// What is added from now on shows only inside `area`.
  void SetClip(const Rect& area);
  const Rect& Clip() const { return clip; }

  /// Draws the mesh over all that came before, unless it is out of view. A tint with no alpha adds light.
  void Add(const Mesh& mesh, const Affine& toPixels, const Paint& paint, PackedColor tint);
  /// Announces something opaque over all of `area`. If that hides the whole picture so far, none of it is drawn.
  void Cover(const Rect& area);

  PixelSize Size() const { return size; }
  Rect Screen() const { return {{}, Vec2(size.width, size.height)}; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  Color Background() const { return background; }
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Batch> Batches() const { return {batches.data(), used}; }
  size_t DrawCalls() const { return used; }

 private:
  Batch& BatchFor(const Paint& paint, const Rect& area);

  PixelSize size;
  float pixelsPerUnit = 1;
  Color background;
  Rect clip;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;  // Those past `used` are kept for their memory.
  size_t used = 0;
};

}  // namespace seafront
