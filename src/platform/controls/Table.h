#pragma once

#include "platform/controls/Layout.h"

namespace seafront {

/// Stacks its children by their `ContentBounds`, downwards or rightwards from its own position. Across that direction
/// they stay where they are. Template: `direction`, `gap`, `centred` (the stack's middle lies at the object's
/// position).
class Table final : public Layout {
 public:
  void Reposition() override;

 private:
  void Bind(Fields& fields) override;

  Direction direction = Direction::Vertical;
  float gap = 0;
  bool centred = false;
};

}  // namespace seafront
