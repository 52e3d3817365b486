#pragma once

#include "support/Game.h"

namespace seafront {

/// A city to begin with, with the whole tutorial behind the player.
struct CityState {
  int buildings = 1;  ///< The first so many attractions stand, on as many blocks as they need.
  int stage = 0;      ///< The decoration stage of each, from 0.
};

/// Writes the city into the game's store, starts the game over it and waits for the map.
void StartInCity(Game& game, CityState city = {});

}  // namespace seafront
