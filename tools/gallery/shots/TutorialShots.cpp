#include <fmt/core.h>

#include "gallery/Gallery.h"

namespace seafront {

const Shots kTutorialShots{
    {"tutorial",
     [](Studio& game) {
       game.Launch();
       game.RunUntil([] { return Driver::IsShown("GuideView"); });
       for (int n = 1; n <= 7; ++n) {
         game.Wait(1500ms);
         game.Snap(fmt::format("{}a", n));
         game.RunUntil([] { return Driver::IsShown("GuideView/Box"); });
         game.Wait(5s);
         game.Snap(fmt::format("{}b", n));
         game.TapAt({});
       }
       game.Wait(2s);
       game.Snap("8");
       game.Tap("TaskItemView/Close");
       game.Wait(2s);
       game.Snap("9");
     }},
};

}  // namespace seafront
