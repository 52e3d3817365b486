#pragma once

#include <compare>
#include <cstddef>

namespace seafront {

// What is greater is drawn later, and takes a touch sooner.

/// A panel's turn among all panels.
struct PanelOrder {
  size_t camera = 0;
  int layer = 0;
  int sortingOrder = 0;
  int depth = 0;
  size_t placeInTree = 0;

  auto operator<=>(const PanelOrder&) const = default;
};

/// A widget's turn within its panel.
struct WidgetOrder {
  int layer = 0;
  float nearness = 0;  ///< In a panel that sorts by y, the negated y; else zero.
  int depth = 0;
  size_t placeInTree = 0;

  auto operator<=>(const WidgetOrder&) const = default;
};

}  // namespace seafront
