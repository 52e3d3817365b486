#pragma once

#include "ui/windows/WindowBase.h"

namespace seafront {

class Label;

/// A tip with one button. Slot 0 of its context is the text's key, as a `std::string`.
class CommonTipView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override { closeBtn->OnClick(Closer()); }
  void OnShowWindow(const WindowContext& context) override;

  Ref<Label> tipDesc;
  Ref<Node> closeBtn;
};

}  // namespace seafront
