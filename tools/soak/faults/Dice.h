#pragma once

#include <iterator>

#include "platform/base/Random.h"

namespace seafront {

/// The chance behind a fault run. It is apart from the game's own, and the same for the same seed.
class Dice : public Random {
 public:
  using Random::Random;

  bool OneIn(int times) { return Range(0, times) == 0; }
  /// Raises when there is no choice.
  const auto& Pick(const auto& choices) { return choices.at(Range(0, static_cast<int>(std::size(choices)))); }
};

}  // namespace seafront
