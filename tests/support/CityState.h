#pragma once

#include "support/Game.h"

namespace seafront {

/// A city to begin with, with the whole tutorial behind the player.
struct CityState {
  int buildings = 1;  ///< The first so many attractions stand, on as many blocks as they need.
  int stage = 0;      ///< The decoration stage of each, from 0.
};

/// Writes the city into the store, as an earlier run would have. No run may be under way.
void SaveCity(TestHost& host, CityState city);
/// Saves the city, starts the game over it and waits for the map.
void StartInCity(Game& game, CityState city = {});

/// Adds copies of a toy to the collection, as a draw does.
void GiveToy(int id, int copies);

/// Puts the map's camera over a place, at that orthographic size.
void LookAt(Vec2 place, float size = 1.5F);

}  // namespace seafront
