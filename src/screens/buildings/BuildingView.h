#pragma once

#include <vector>

#include "core/base/BuildingType.h"
#include "screens/buildings/BuildingItem.h"
#include "screens/buildings/BuyModeSwitch.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

class BuildingButtomToy;
class Grid;

/// Where an attraction is upgraded. It shows the building that `BuildingManager` has selected, and its arrows select
/// the other unlocked ones.
class BuildingView final : public WindowBase {
 public:
  /// Redraws the service time, the price and the decoration stage. `isUpgradeSuccess`: levels have just been bought.
  void UpdateBaseInfo(bool isUpgradeSuccess);
  void UpdateBuildingItemInfo(BuildingItemType itemType, bool isUpgradeSuccess);
  void UpdateUpgardeType(UpgradeType mode);
  void ChangeBuilding(bool isToLeft);

 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void UpdateView();
  void UpdateSeatsInfo();
  void UpdateQueueInfo();
  void UpdateArrowsAndDots();
  void UpdateProgressShow();
  void ShowMaxLevel();
  void ShowWayToNextStage();
  void CelebrateStage();
  void OnLevelsBought();

  int Level() const;
  const BuildingConfigModel& Config() const;
  bool IsMaxLevel() const;
  UpgradeType BuyMode() const;
  /// Where a level lies between the current stage and the next, from 0 to 1.
  float StageProgress(int level) const;

  Ref<Node> closeBtn;
  Ref<Node> closeBtn2;
  Ref<Label> buildingNameLabel;
  Ref<Sprite> developIcon;
  Ref<Label> developNameLabel;
  Ref<Node> developBtn;
  Ref<Sprite> levelProgress;
  Ref<Sprite> levelMaxProgress;
  Ref<Label> nowLevelLabel;
  Ref<Label> changeLevelLabel;
  Ref<Label> priceLabel;
  Ref<Label> seatsLabel;
  Ref<Label> queueLabel;
  Ref<Label> cdTimeLabel;
  Ref<Grid> buildingItemGrid;
  Ref<Node> leftArrowBtn;
  Ref<Node> rightArrowBtn;
  std::vector<Ref<Sprite>> pointSprites;
  Ref<Grid> pointGrid;
  Ref<ParticleSystem> progressParticle;
  Ref<ParticleSystem> changePotParticle;
  Ref<Node> breakEffect;
  Ref<Label> buffAddValueLabel;
  Ref<Node> buffAddValueGo;
  Ref<BuildingButtomToy> buildingButtomToy;
  Ref<Tween> levelBounce;
  BuyModeSwitch buyModeSwitch;

  std::vector<Ref<BuildingItem>> buildingItemList;  ///< By row kind.
  std::vector<int> unlockBuildingIdList;
  BuildingType buildingType{};
  int currentIdIndex = 0;
  int brokeLevel = 0;      ///< The level of the next stage.
  int lastBrokeLevel = 0;  ///< The level of the current stage; 0 for the first.
};

}  // namespace seafront
