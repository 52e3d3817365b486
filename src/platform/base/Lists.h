#pragma once

#include <algorithm>
#include <ranges>

namespace seafront {

/// Whether any element of the list equals the value.
bool Contains(const std::ranges::range auto& list, const auto& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

}  // namespace seafront
