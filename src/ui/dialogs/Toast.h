#pragma once

#include <string>

#include "ui/windows/BaseWindowContextData.h"

namespace seafront {

/// What a toast shows; "#" stands for a comma.
struct ToastWindowDataModel final : BaseWindowContextData {
  explicit ToastWindowDataModel(std::string text) : ToastString(std::move(text)) {}

  std::string ToastString;
};

/// Common toast texts, in the language that was current when the first of them was asked for.
struct ToastConst {
  ToastConst();
  static const ToastConst& Get();

  std::string NETWORK_ERROR;
  std::string RetryLater_Tip;
  std::string ContactUs_SendSuccess_Tip;
  std::string Loading;
};

/// Shows a toast in place of the one that may be open.
void ShowToast(std::string text);

}  // namespace seafront
