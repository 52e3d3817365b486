#pragma once

#include <map>
#include <vector>

#include "city/map/BuildingProgress.h"
#include "city/map/widgets/BuildableHint.h"
#include "city/map/widgets/PlotUnlockTipComponent.h"
#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// The root of the map: decides which blocks, buildings, build signs and block offers show, all from saved state.
class CityMapComponent final : public ComponentBase {
 private:
  /// The objects of one attraction.
  struct Plot {
    Ref<Widget> block;
    Ref<Node> building;
    Ref<BuildableHint> hint;
    Ref<PlotUnlockTipComponent> tip;  ///< The first block's plots have none.
  };

  void OnComponentAwake() override { InitView(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void InitView();
  void FindPlot(BuildingType type);
  void ShowOwnedPlots();
  void HideProgress();
  void UpdateBuildTipShow();
  void UpdateHintPrices();
  void ShowNextBlock();
  void ResetBuildingShow();
  void OnBuildingUnlocked(BuildingType type);
  Routine ShowBuild(BuildingType type, Ref<Node> unlockEffectGo);
  void ShowEverything();
  static void OnBuildingClick(BuildingType type);

  std::map<BuildingType, Plot> plots;
  std::map<int, Ref<BuildingProgress>> buildingProgressDic;
};

}  // namespace seafront
