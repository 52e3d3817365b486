#pragma once

#include <string_view>
#include <vector>

#include "city/buildings/MaxPurchase.h"
#include "city/buildings/UpgradeType.h"
#include "config/city/BuildingConfigModel.h"
#include "core/base/ComponentBase.h"

namespace seafront {

class Label;
class LongProssHelp;
class ParticleSystem;
class Sprite;
class Tween;

/// What a row of the building window sells, which is also its position. `Building` names no row.
enum class BuildingItemType { UpgradeBuilding = 0, IncreaseSeats = 1, IncreaseQueue = 2, Building = 3 };

/// One row of the building window: levels, seats or a longer queue, bought by a tap or by holding. The manager tests
/// neither cash nor limits, so the row asks only for what its last refresh found possible.
class BuildingItem final : public ComponentBase {
 public:
  void InitComponent(const BuildingConfigModel& config, BuildingItemType kind, int buildingLevel);
  /// With `isUpgradeSuccess` the level row moves on to the next level's price: pass it once for each purchase.
  void UpdateItemShow(BuildingItemType kind, int buildingLevel, bool isUpgradeSuccess);
  void OnUpgradeBtnClick();

  // One repeat of a held button; each tells whether it bought.
  bool QuickUpLevel();
  bool QuickAddSeats() { return RepeatPurchase(isCanUpgradeByLevel); }
  bool QuickAddQueue() { return RepeatPurchase(true); }

 private:
  void Bind(Fields& fields) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::CashChangeAction}; }
  void HandleMessage(const MessageBody& body) override;

  const BuildingConfigModel& Config() const;
  bool IsBelowMaximum(int buildingLevel) const;
  BigNumber OneLevelCost(bool isUpgradeSuccess) const;
  MaxPurchase MaxLevels() const;
  bool HasCash() const;
  void ShowTitle(std::string_view key, bool isMet);
  void ShowSeatTitle();
  void UpdateSeatTexts();
  void UpdateBtnDesc();
  void UpdateBtnStatus();

  bool OnHoldRepeat();
  bool RepeatPurchase(bool isAllowed);
  void PlayPurchaseEffect();
  void Purchase();

  Ref<Label> ttileLabel;
  Ref<Label> descLabel;
  Ref<Sprite> btnSprite;
  Ref<Label> btnDescLabel;
  Ref<Label> costLabel;
  Ref<Node> maxLevelGo;
  std::vector<Ref<Node>> iconGoArray;
  Ref<ParticleSystem> upLevelParticle;
  Ref<Tween> iconBounce;
  Ref<LongProssHelp> longProssHelp;

  const BuildingConfigModel* configModel = nullptr;
  BuildingItemType buildingItemType{};
  UpgradeType upgradeType{};
  MaxPurchase offer;  ///< What the button buys now.
  bool isCanUpgrade = false;
  bool isCanOperateByCash = false;
  bool isCanUpgradeByLevel = false;  ///< Of the seat row.
};

}  // namespace seafront
