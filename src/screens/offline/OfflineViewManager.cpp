#include "screens/offline/OfflineViewManager.h"

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/PlatformUtils.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {

void OfflineViewManager::OnApplicationFocus(bool focused) {
  if (focused || !InstanceManager::GuideManager().IsGuideComplete() || PlatformUtils::IsEditorPlatform()) return;
  CommonDataHandler::Instance().SetOfflineStamp(TimeUtils::GetCurrentUTSeconds());
}

void OfflineViewManager::OnApplicationQuit() {
  if (!InstanceManager::GuideManager().IsGuideComplete()) return;
  CommonDataHandler::Instance().SetOfflineStamp(GameTimeManager::Instance().CurrentUtcSeconds());
}

}  // namespace seafront
