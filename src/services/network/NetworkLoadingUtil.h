#pragma once

#include "ui/dialogs/Toast.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront::inline GameUtils {

/// What the player sees while a request is under way, and when it fails.
class NetworkLoadingUtil {
 public:
  static void ShowLoadingView() { GameUIUtils::ShowWindow(WindowID::NetLoadingView); }

  static void CloseLoading(bool isSuccess) {
    GameUIUtils::CloseWindow(WindowID::NetLoadingView);
    if (!isSuccess) ShowToast(ToastConst::Get().NETWORK_ERROR);
  }
};

}  // namespace seafront::inline GameUtils
