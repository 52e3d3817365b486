#pragma once

#include <functional>

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/boxes/PopIn.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// One toy's tile on a box's end screen.
class NewToyChoiceEndItemComponent final : public ComponentBase {
 public:
  /// The tile pops in after the delay, and then calls `action`.
  void InitItem(const BaseToySaveModel& toy, std::function<void()> action, float delay);

 private:
  void Bind(Fields& fields) override;
  void PlayAnimation();

  Ref<Sprite> bgSprite;
  Ref<Sprite> iconSprite;
  Ref<Label> lastNumberLabel;
  Ref<Node> toyRedDot;
  PopIn popIn;
};

}  // namespace seafront
