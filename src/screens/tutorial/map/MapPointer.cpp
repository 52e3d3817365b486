#include "screens/tutorial/map/MapPointer.h"

#include "ui/windows/GameUIUtils.h"

namespace seafront::inline Guide {

void MapPointer::OnComponentUpdate() { Object().SetAlpha(GameUIUtils::HasShowOtherWindow() ? 0 : 1); }

}  // namespace seafront::inline Guide
