/*
 * Polls the store's last commit and opens a tip on the first failure. `told` keeps later polls
 * quiet until one finds no failure.
 */
#include "ui/dialogs/SaveFailureTip.h"

#include <string>

#include "platform/base/Runtime.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void SaveFailureTip::Update() {
  const KeyValueStore::Failure failure = Runtime::GetHost().store->CommitFailure();
  if (failure == KeyValueStore::Failure::None) {
    told = false;
    return;
  }
  // A change of cause, say from a full disk to another failure, opens no second tip while this is
  // set.
  if (told) return;
  told = true;
  const std::string key = failure == KeyValueStore::Failure::DiskFull ? UILocalizeKey::SaveFailed_DiskFull_Tips
                                                                      : UILocalizeKey::SaveFailed_Tips;
  GameUIUtils::CloseWindow(WindowID::CommonTipView);  // A tip that is open would refuse this one.
  GameUIUtils::ShowWindow(WindowID::CommonTipView, ContextWith(key));
}

}  // namespace seafront
