#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace seafront {

/// The objects that a path of the harness names (see `Driver`), in tree order.
std::vector<Node*> MatchObjects(std::string_view path, Inactive inactive);

}  // namespace seafront
