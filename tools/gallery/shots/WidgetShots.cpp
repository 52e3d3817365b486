/*
 * Shows the widget sampler on an engine of its own, which stays alive until the picture is taken.
 */
#include "gallery/Gallery.h"
#include "support/samplers/WidgetSampler.h"

namespace seafront {

const Shots kWidgetShots{
    {"widgets",
     [](Studio& game) {
       Engine engine(game.host.AsHost());
       ShowWidgetSampler(engine, game.host.resources);
       game.Snap("sampler");
     }},
};

}  // namespace seafront
