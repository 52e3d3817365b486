/*
 * Looks up the common toast texts once, when ToastConst is built, and opens the toast window with
 * a context that carries the text.
 */
#include "ui/dialogs/Toast.h"

#include "platform/base/Runtime.h"
#include "platform/localization/Localization.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

ToastConst::ToastConst()
    : NETWORK_ERROR(Localization::Get(UILocalizeKey::NETWORK_ERROR)),
      RetryLater_Tip(Localization::Get(UILocalizeKey::RetryLater_Tip)),
      ContactUs_SendSuccess_Tip(Localization::Get("Assets/Resources/Window/Contact_Us_7")),
      Loading(Localization::Get(UILocalizeKey::CommonTip_5)) {}

const ToastConst& ToastConst::Get() { return Runtime::Get<ToastConst>(); }

void ShowToast(std::string text) {
  // Must come before the show: both calls name the same window, so closing afterwards would take
  // away the new toast.
  GameUIUtils::CloseWindow(WindowID::ToastView);
  GameUIUtils::ShowWindow(WindowID::ToastView, ToastWindowDataModel(std::move(text)));
}

}  // namespace seafront
