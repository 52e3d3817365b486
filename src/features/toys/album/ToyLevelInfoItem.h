#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// One level of a toy and its buff there.
class ToyLevelInfoItem final : public ComponentBase {
 public:
  void InitItem(int level, int toyId);

 private:
  void Bind(Fields& fields) override;

  Ref<Label> levelLabel;
  Ref<Label> valueLabel;
  Ref<Sprite> iconSprite;
};

}  // namespace seafront
