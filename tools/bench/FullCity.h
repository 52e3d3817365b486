#pragma once

#include "support/Game.h"

namespace seafront {

/// The game at its busiest: every attraction in its last look, five full lanes and a crowd of a given size.
class FullCity final : public Game {
 public:
  static constexpr int kUsualVisitors = 300;

  /// Saves such a city. `Open` or `Launch` starts the game over it.
  explicit FullCity(int visitors = kUsualVisitors);

  /// Starts the game, fills the city and looks at the place where most is going on.
  void Open();
  /// Replaces the visitors and hotel guests who have left. Call it between frames.
  void Refill();
  /// Plays on, refilling.
  void Live(Duration time);
  /// Raises when the game has logged an error, for then the figures are of something else.
  void ExpectNoErrors() const;

 private:
  int visitors;
  Ref<Node> crowd;
};

}  // namespace seafront
