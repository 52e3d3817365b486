#pragma once

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "core/numbers/BigNumber.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The sign over an empty plot: it names the price of the building, and a tap builds it.
class BuildableHint final : public ComponentBase {
 public:
  void InitItem(BuildingType type);
  /// Shows whether the cash covers the price.
  void UpdateStatus();

 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;

  void OnBuildBtnClick();

  Ref<Node> buildBtn;
  Ref<Sprite> titleOnSprite;
  Ref<Sprite> titleOffSprite;
  Ref<Sprite> tipSprite;
  Ref<Label> buildingCostLabel;
  BuildingType buildingType{};
  BigNumber unlockCost;
  bool isCanBuild = false;
};

}  // namespace seafront
