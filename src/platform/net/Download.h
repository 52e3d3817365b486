#pragma once

#include <optional>
#include <string>

namespace seafront {

/// One transfer, as whoever asked for it sees it. It changes only between frames; letting go of it abandons it.
struct Download {
  bool Succeeded() const { return done && !error; }

  bool done = false;
  float progress = 0;                ///< From 0 to 1; 1 only on success.
  std::optional<std::string> error;  ///< Why it failed.
  std::string bytes;                 ///< The body, once it has succeeded.
};

}  // namespace seafront
