#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace seafront {

/// A text parted from its colour tags: "[RRGGBB]" or "[RRGGBBAA]" opens a colour and "[-]" returns to the one before.
/// Anything else in square brackets is text.
struct Markup {
  struct Change {
    size_t at = 0;               ///< A byte of `plain`.
    std::optional<Color> color;  ///< None: the label's own.
  };

  static Markup Parse(std::string_view text);
  std::optional<Color> ColorAt(size_t byte) const;

  std::string plain;
  std::vector<Change> changes;
};

}  // namespace seafront
