#include "screens/offline/OfflineViewManager.h"

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/PlatformUtils.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

// The last absence is paid after the loading screen; a new stamp before that would wipe it out.
bool IsLeavingWorthAStamp() {
  return InstanceManager::GuideManager().IsGuideComplete() && !GameUIUtils::HasShowWindow(WindowID::Loading);
}

}  // namespace

void OfflineViewManager::OnApplicationFocus(bool focused) {
  if (focused || !IsLeavingWorthAStamp() || PlatformUtils::IsEditorPlatform()) return;
  // A game in the background may be ended with no quit hook, so an absence that is still unpaid keeps its stamp.
  if (GameUIUtils::HasShowWindow(WindowID::OfflineView)) return;
  CommonDataHandler::Instance().SetOfflineStamp(TimeUtils::GetCurrentUTSeconds());
}

void OfflineViewManager::OnApplicationQuit() {
  if (!IsLeavingWorthAStamp()) return;
  CommonDataHandler::Instance().SetOfflineStamp(GameTimeManager::Instance().CurrentUtcSeconds());
}

}  // namespace seafront
