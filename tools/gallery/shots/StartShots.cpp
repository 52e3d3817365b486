/*
 * Launches the game and does nothing more, leaving its first state on show.
 */
#include "gallery/Gallery.h"

namespace seafront {

const Shots kStartShots{
    {"start-first-frame", [](Studio& game) { game.Launch(); }},
};

}  // namespace seafront
