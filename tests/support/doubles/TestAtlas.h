#pragma once

#include <initializer_list>
#include <string>

#include <fmt/core.h>

#include "platform/resources/Resources.h"

namespace seafront {

/// Adds sprites of 10 x 10 units with no picture behind them. Call it before the run looks up its first sprite.
inline void AddTestSprites(Resources& resources, std::initializer_list<const char*> names) {
  std::string sprites;
  for (const char* name : names) {
    sprites += fmt::format(R"({}"{}": {{"page": 0, "rect": [20, 30, 10, 10], "size": [10, 10]}})",
                           sprites.empty() ? "" : ",", name);
  }
  resources.Override(
      "Atlas/Test.json",
      R"({"pages": [{"file": "Test.png", "halfFile": "Test.png", "width": 100, "height": 100}], "sprites": {)" +
          sprites + "}}");
}

}  // namespace seafront
