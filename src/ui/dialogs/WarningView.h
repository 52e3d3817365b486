#pragma once

#include "platform/templates/Fields.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Tells the player that the device's clock looks wrong.
class WarningView final : public WindowBase {
 private:
  void Bind(Fields& fields) override { fields.Required("_CloseBtn", closeBtn); }
  void OnCreatWindow() override { closeBtn->OnClick(Closer()); }

  Ref<Node> closeBtn;
};

}  // namespace seafront
