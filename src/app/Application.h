#pragma once

#include "platform/Engine.h"

namespace seafront {

/// One run of the game: an engine that knows the game's components and has loaded the first scene.
class Application final : public Engine {
 public:
  explicit Application(const Host& host);
};

}  // namespace seafront
