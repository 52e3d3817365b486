#pragma once

#include "platform/templates/Fields.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Tells the player that reward offers come with nothing to watch.
class NoAdsView final : public WindowBase {
  void Bind(Fields& fields) override {
    fields.Required("_CloseBtn", closeBtn);
    fields.Required("_Info", info);
    fields.Required("_SpareBtn", spareBtn);
  }
  void OnShowWindow(const WindowContext& /*context*/) override {
    closeBtn->OnClick(Closer());
    info->SetActive(true);
    spareBtn->SetActive(false);
  }

  Ref<Node> closeBtn;
  Ref<Node> info;
  Ref<Node> spareBtn;
};

}  // namespace seafront
