#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Celebrates a city reset: the new level, its manager, and the multiplier before and now.
class RestSucessHinkView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;

  Ref<Sprite> personIcon;
  Ref<Label> lvNum;
  Ref<Label> before;
  Ref<Label> now;
  Ref<Node> partGo;
  Ref<Node> clickGo;
};

}  // namespace seafront
