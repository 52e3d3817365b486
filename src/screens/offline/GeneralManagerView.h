#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Tells for how long the city goes on earning while the player is away.
class GeneralManagerView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;

  Ref<Label> incomeLabel;
  Ref<Node> closeBtn;
  Ref<Sprite> progressGo;
  Ref<Node> uperGo;
  Ref<Node> curTxt;
  Ref<Label> maxTxt;
  Ref<Sprite> engaged;
};

}  // namespace seafront
