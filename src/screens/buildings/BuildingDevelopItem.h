#pragma once

#include "config/city/BuildingConfigModel.h"
#include "core/base/ComponentBase.h"

namespace seafront {

class Label;
class Sprite;

/// One decoration stage in the development window: in colour once it is reached, grey before.
class BuildingDevelopItem final : public ComponentBase {
 public:
  void InitItem(int level, const BuildingChangeConfigModel& stage);

 private:
  void Bind(Fields& fields) override;

  Ref<Label> levelLabel;
  Ref<Label> attributesLabel;
  Ref<Sprite> iconSprite;
  Ref<Sprite> iconBgSprite;
};

}  // namespace seafront
