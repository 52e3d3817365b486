#pragma once

#include <optional>

#include "platform/scene/Node.h"

namespace seafront {

/// The room that an object takes in its own space: its widget's rectangle, else its panel's clip, else that of its
/// children. A card is thus as large as its background, whatever glows or bounces on it. Nothing when it is empty.
std::optional<Rect> ContentBounds(const Node& node);

/// The room that the children that are switched on take together.
std::optional<Rect> ChildrenBounds(const Node& node);

}  // namespace seafront
