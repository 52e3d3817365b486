#pragma once

#include "platform/controls/Layout.h"

namespace seafront {

/// Places its children in cells of one size, rightwards and downwards.
/// Template: `cell`, `direction` (which way a line runs), `perLine` (0: one line), `gridPivot` (which cell's centre
/// lies at the object's position, as fractions from the bottom left: "0 1" is the first, "0.5 1" centres every row).
/// With `centreLastLine`, a last line that is not full stands in the middle.
class Grid final : public Layout {
 public:
  void Reposition() override;

  float cellWidth = 100;
  float cellHeight = 100;

 private:
  void Bind(Fields& fields) override;

  Direction direction = Direction::Horizontal;
  int perLine = 0;
  bool centreLastLine = false;
  Vec2 pivot{0, 1};
};

}  // namespace seafront
