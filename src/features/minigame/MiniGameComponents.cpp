/*
 * Registers the egg game's component types in a single call; a new component of this feature has
 * to join the list.
 */
#include "features/minigame/MiniGameComponents.h"

#include "features/minigame/EggFrenzyGameView.h"
#include "features/minigame/EggFrenzyProgress.h"
#include "features/minigame/EggFrenzyView.h"
#include "features/minigame/EggItem.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterMiniGameComponents(ComponentTypes& types) {
  types.Add<EggFrenzyView, EggFrenzyGameView, EggFrenzyProgress, EggItem>();
}

}  // namespace seafront
