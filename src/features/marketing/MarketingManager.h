#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/city/MarketingConfigModel.h"
#include "core/numbers/BigNumber.h"

namespace seafront::inline Marketing {

/// The last campaign bought. It stays saved after the campaign has ended.
struct MarketingSaveModel {
  int Type = 0;
  std::int64_t PurchaseTime = 0;  ///< UTC seconds.

  void JsonKeys(auto key) {
    key("Type", Type);
    key("PurchaseTime", PurchaseTime);
  }
};

/// Sets how many cars arrive: the billboard's level gives the base figure, and a campaign multiplies it for a while.
class MarketingManager {
 public:
  static constexpr float Defalut_Rate = 1.0F;

  void Init();
  /// The one-second tick.
  void UpdateState();
  /// Cars a minute.
  float GetCarRefrashData() const;

  /// Draws new prices for the campaigns that are paid in cash.
  void RandomPrice();
  static BigNumber RealGetPriceByType(int type);
  static const MarketingConfigModel& GetMarketingConfigModelDataByType(int type);
  /// How many more cars the campaign brings: "+50%".
  static std::string BonusText(int type);
  bool IsEnablePurchase(int type) const;
  /// Starts the campaign in place of any that runs. With `isGuide` it starts even if it cannot be paid.
  void Purchase(int type, bool isGuide);
  bool IsBuffState() const { return vistorRate != Defalut_Rate; }
  /// The seconds left of the running campaign as of the last tick.
  std::int64_t LastTime() const { return lastTime; }
  const std::optional<MarketingSaveModel>& LastCampaign() const { return marketingSaveModel; }

  int CurrentBillboardLevel() const { return currentBillboardLevel; }
  /// For the balance test: free and unsaved.
  void SetCurrentBillboardLevel(int level) { currentBillboardLevel = level; }
  static int GetMaxLv();
  bool IsBillboardMaxLevel() const { return currentBillboardLevel >= GetMaxLv(); }
  /// The price of the next level.
  BigNumber BillboardUpgradeCost() const;
  bool IsEnableUpgradeBillboard() const;
  /// The callback runs, with true, only when the level was bought.
  void UpgradeBillboard(const std::function<void(bool)>& callback = {});
  /// Takes the billboard back to level 1. A running campaign goes on.
  void RestCity();

 private:
  void CarryOverHotelLevel();
  int BillboardRow() const;
  void SaveMarketingData() const;
  void SaveBillboardData() const;

  std::optional<MarketingSaveModel> marketingSaveModel;
  int currentBillboardLevel = 1;
  float vistorRate = Defalut_Rate;
  std::int64_t lastTime = 0;
  std::int64_t lastSeenSeconds = 0;  // The clock when the campaign was last looked at.
  bool isInit = false;
};

}  // namespace seafront::inline Marketing
