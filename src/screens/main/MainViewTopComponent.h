#pragma once

#include "core/base/ComponentBase.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// The main screen's top panel, which keeps the developers' button from the player.
class MainViewTopComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override { fields.Required("_GMBtn", gmBtn); }
  void OnComponentInit() override { gmBtn->SetActive(false); }

  Ref<Node> gmBtn;
};

}  // namespace seafront
