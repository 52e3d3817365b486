#pragma once

#include "core/save/CommonDataHandler.h"
#include "platform/templates/Fields.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Thanks a player who has installed the game over an older version. It shows once, since it takes the place of the
/// offline income.
class CompensationView final : public WindowBase {
 private:
  void Bind(Fields& fields) override { fields.Required("_CloseBtn", closeBtn); }
  void OnCreatWindow() override {
    CommonDataHandler::Instance().SetHasGetCompensation(true);
    closeBtn->OnClick(Closer());
  }

  Ref<Node> closeBtn;
};

}  // namespace seafront
