/*
 * Sets the alpha anew in each update from the current top window, keeping no state.
 */
#include "screens/tutorial/map/MapPointer.h"

#include "ui/windows/GameUIUtils.h"

namespace seafront::inline Guide {

void MapPointer::OnComponentUpdate() {
  Object().SetAlpha(GameUIUtils::GetCurrentTopWindow() == WindowID::MainView ? 1 : 0);
}

}  // namespace seafront::inline Guide
