#pragma once

#include <cstdint>

#include "config/city/CityConfigModel.h"
#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The offer over the next block: its attraction, its price and the button that buys it. For a block whose saved
/// countdown still runs, it shows that instead, with two ways to shorten it.
class PlotUnlockTipComponent final : public ComponentBase {
 public:
  /// `isUnlocked`: the block is bought and counting down.
  void InitItem(int id, bool isUnlocked);

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void OnComponentFixedUpdate() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  const CityConfigModel& CityConfig() const;
  void UpdateUnlockPartShow();
  void UpdateCdTypeStatus();
  void UpdateBlockTipStatus(bool isUnlocked);
  void UpdateCashBtnStatu();
  void UpdateGoldBtnStatu();
  void UpdateCdTime();
  void OnUnlockBtnClick();
  void OnGoldBuyBtnClick();
  void OnVideoBtnClick();
  void ShortenCountdown();
  void SaveUnlockBlockTime(std::int64_t stamp) const;
  void GetNewBlock();

  Ref<Node> unlockGo;
  Ref<Label> unlockCostLabel;
  Ref<Sprite> unlockBtnSprite;
  Ref<Label> buildingNameLabel;
  Ref<Node> timeGo;
  Ref<Sprite> progressValue;
  Ref<Label> outTimeLabel;
  Ref<Label> goldBuyCostLabel;
  Ref<Sprite> goldBuyBtnSprite;
  Ref<Label> videoTimeLabel;
  Ref<Sprite> videoBtnSprite;
  bool isCountingDown = false;
  float sinceRefresh = 0;
  std::int64_t outTime = 0;
  BuildingType buildingType{};
  int cityId = 0;
};

}  // namespace seafront
