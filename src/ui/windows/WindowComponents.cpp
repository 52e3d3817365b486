/*
 * Adds the windowing classes to the table of component types it is handed, where the key
 * `_WindowID` also implies the component `WindowSettings`.
 */
#include "ui/windows/WindowComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/pools/PoolSpawn.h"
#include "ui/windows/UICenterMasterManager.h"
#include "ui/windows/WindowAnimation.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

void RegisterWindowComponents(ComponentTypes& types) {
  types.Add<UICenterMasterManager, WindowAnimation, WindowBase, WindowSettings, PoolSpawn>();
  types.Imply("_WindowID", "WindowSettings");
}

}  // namespace seafront
