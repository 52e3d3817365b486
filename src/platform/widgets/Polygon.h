#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace seafront {

/// A shape of one flat colour with a smooth edge: any outline that does not cross itself, or else the widget's
/// rectangle. Template: `points` ("x y, x y, ..."), `feather` (how far the edge fades outwards; about a pixel unless
/// given).
class Polygon final : public Widget {
 public:
  Rect Bounds() const override;

 private:
  void Bind(Fields& fields) override;
  void BuildMesh(Mesh& built) override;
  std::optional<Rect> Extent() override;
  void Draw(const Canvas& canvas) override;

  void BuildRim(float reach);

  std::vector<Vec2> points;  // Anticlockwise.
  std::optional<float> feather;
  float area = 0;
  Mesh rim;
  float rimReach = 0;
};

}  // namespace seafront
