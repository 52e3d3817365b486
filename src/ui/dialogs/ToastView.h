#pragma once

#include "ui/dialogs/Toast.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

class Label;

/// A short text that closes itself after two seconds.
class ToastView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  Ref<Label> toastLabel;
};

}  // namespace seafront
