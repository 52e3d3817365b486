#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/BuildingSaveModel.h"
#include "city/buildings/MaxPurchase.h"
#include "city/buildings/UpgradeType.h"
#include "config/city/BuildingConfigModel.h"
#include "core/base/BuildingType.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"

namespace seafront {

enum class PlayOccasion;
inline namespace Toy {
struct ToyEffectForBuilding;
}

/// The city's attractions: their saved records, what their upgrades cost, what they earn, and their service cycles.
/// The purchases test neither the cash nor the level limits; their callers do. A missing table row raises.
class BuildingManager {
 public:
  using Records = tsl::ordered_map<BuildingType, BuildingSaveModel>;
  using Points = std::vector<Vec2>;

  BuildingManager();

  // The registry (BuildingManager.cpp).

  const BuildingConfigModel& GetBuildingConfig(BuildingType type) const;
  const BuildingConfigModel& GetBuildingConfig() const { return GetBuildingConfig(currentBuildingType); }
  bool BuildingIsUnlock(BuildingType type) const { return unlockedBulidingDataDic.contains(type); }
  /// A copy of the record; all zeros for a locked building.
  BuildingSaveModel GetBuildingData(BuildingType type) const;
  /// In the order of unlocking.
  const Records& UnlockedBulidingDataDic() const { return unlockedBulidingDataDic; }
  std::vector<int> GetUnlockBuildingIdList() const;
  std::vector<int> UnlockBuildingIdList() const { return GetUnlockBuildingIdList(); }
  std::vector<int> GetUnlockBuildingRandomList() const;
  int GetUnlockedCount() const { return static_cast<int>(unlockedBulidingDataDic.size()); }
  static std::string BuildingTypeToString(BuildingType type) { return std::to_string(IdOf(type)); }
  /// Each type's position in its enumeration.
  static std::map<BuildingType, int> BuildingTypeDict();

  const tsl::ordered_map<int, BuildingChangeConfigModel>& GetBuildingChangeConfigDic(BuildingType type) const;
  /// A decoration stage, or null. An id up to 1 means the building's current stage.
  const BuildingChangeConfigModel* GetBuildingChangeConfig(BuildingType type, int changePotId = 0) const;
  /// Null after the last stage.
  const BuildingChangeConfigModel* GetNextBuildingChangeConfig(BuildingType type) const;
  ToyEffectForBuilding GetToyEffect(BuildingType type) const;

  /// Selects the building that the building window shows.
  void ChangeBuilding(BuildingType type);
  BuildingType CurrentBuildingType() const { return currentBuildingType; }
  const BuildingSaveModel& CurrentBuildingModel() const { return Record(currentBuildingType); }
  /// The building window's buy mode for each attraction; not saved.
  std::map<BuildingType, UpgradeType>& UpgradeTypeDic() { return upgradeTypeDic; }

  /// Pays the unlock price unless `isInit`.
  void UnlockBuilding(BuildingType type, bool isInit = false, int level = 1);
  /// The city reset: only a new restaurant remains.
  void Reset();
  void SaveUnlockedTown() const;
  void SaveBuildingChangePotInfo() const;
  void SynchronousBuildingPotData();
  /// Asks for an interstitial after an unlock, where the tables want one.
  void PlayAdVideo(PlayOccasion occasion) const;

  // Developer commands.
  void MaxLevelGM();
  void SetBuildingMaxLevelGM(std::string_view id);

  // Map points, one for each building from the restaurant on.
  const Points& CashEffectPositions() const;
  const Points& UnlockBuildingEffectPots() const;
  const Points& CameraShowPots() const;
  const Points& BuildingShowPos() const;
  /// Where visitors gather before they queue, in world space; the last is the hotel's.
  const Points& ReferencePoint();
  /// The points of one of the three racing tracks.
  const Points& GetCarRunWay(int way) const;

  // Upgrades (BuildingUpgrades.cpp). A purchase of levels belongs to the latest query of their price.

  /// What the next level costs before discounts. Asking changes nothing.
  BigNumber GetNextLevelCost(BuildingType type) const;
  /// The price of the next level; with `isUpgrade`, of one that follows a single level just bought in the window.
  BigNumber GetUpdradeBuildingCost(BuildingType type, bool isUpgrade);
  /// Never goes past the next decoration stage.
  MaxPurchase GetUpgardeMaxLevelCost(BuildingType type);
  void UpgradeBuilding(BuildingType type, const BigNumber& upgradeCost, int upLevelCount);
  bool BuildingIsCanUpgrade(BuildingType type) const;
  /// Whether the cash reaches the next decoration stage.
  bool IsCanUpgradeBigLevel(BuildingType type) const;
  /// Whether the cash would unlock one of the buildings on offer.
  bool IsShowRedDot() const;

  int GetSeatsNum(BuildingType type) const;
  /// The seats that the next seat level adds; at the top, those that the last one added.
  int GetUpgradeAddSeatsNum(BuildingType type) const;
  BigNumber GetUpgradeSeatsCost(BuildingType type) const;
  MaxPurchase GetUpgardeSeatsMaxLevelCost(BuildingType type) const;
  /// Whether the building's level allows the next seat level.
  bool IsCanUpgradeByLevel(BuildingType type) const;
  int GetUpgradeSeatsLimitLevel(BuildingType type) const;
  void UpgradeSeats(BuildingType type, const BigNumber& upgradeCost, int upLevelCount);

  const BuildingQueueConfigModel& GetBuildingQueueConfig(BuildingType type) const;
  int GetQueueMaxLevel(BuildingType type) const;
  BigNumber GetUpgradeQueueCost(BuildingType type) const { return GetBuildingQueueConfig(type).QueueUpgradeCost; }
  MaxPurchase GetUpgardeQueueMaxLevelCost(BuildingType type) const;
  void UpgradeQueue(BuildingType type, const BigNumber& upgradeCost, int upLevelCount);

  // Prices and income (BuildingIncome.cpp). Durations are in seconds.

  /// What one visitor pays.
  BigNumber GetBuildingPrice(BuildingType type, bool isNeedVipBuff = true) const;
  /// The length of one service cycle, with or without the speed-up buff.
  double GetBuildingCdTime(int buildingId, bool isNeedAdBuff) const;
  /// Visitors a minute with all seats taken.
  double GetCapacity(BuildingType type) const;
  int GetAllSeats() const;
  /// What the batch inside will pay.
  BigNumber GetRevenue(int buildingId) const;
  BigNumber GetBuildingIncome(BuildingType type, double duration) const;
  BigNumber GetAllBuildingIncome(double duration) const;
  /// Income without the speed-up buff, and with the VIP campaign only for as long as it will last.
  BigNumber GetCashBoxncome(int duration) const;
  /// Draws the number of the ship's visitors.
  int GetCruisePeopleCount();
  int CruisePeopleCount() const;
  void SetCruisePeopleCount(int count) { cruisePeopleCount = count; }

  // The service cycle (BuildingService.cpp). For a building that has none, all but `GetRuntimeData` do nothing.

  bool CheckRunTimeDadaIsValid(int id) const { return runtimeBulidingDataDic.contains(id); }
  const BuildingModel& GetRuntimeData(int id) const;
  /// The visitor has reached its slot.
  void UpdateRunTimeData(int id, PeopleAI& visitor);
  /// Hands out `count` slots of the queue, or takes them back.
  void UpdateReachReferencePointCount(int id, bool isAdd, int count);
  /// Takes a batch in, and moves those who remain up.
  void HandlePeopleEnterBuilding(int id);
  void IntoTheBuilding(int id, int count);
  /// Moves `count` visitors from the queue inside.
  void UpdateRunTimeData(int id, int count);
  void UpdateTimeingStatus(int id, bool value);
  /// Lets the batch out one by one, and then takes the next one in.
  Routine ReleasePeople(int id);
  void ClearRunTimeData();
  int GetAllQueueCount() const;
  int GetBuildingQueneCount(BuildingType type) const;

 private:
  /// Raises for a locked building.
  const BuildingSaveModel& Record(BuildingType type) const;
  BuildingSaveModel& Record(BuildingType type);
  void LoadRecords();
  /// Brings a saved level and stage into what the tables hold; returns whether it had to.
  bool KeepWithinTables(BuildingType type, BuildingSaveModel& record) const;
  void SetMaxLevel(BuildingType type);
  static bool HasShownBar();

  const std::vector<BuildingQueueConfigModel>& QueueTable(BuildingType type) const;
  /// Leaves the undiscounted price of the last level counted in `basePrice`.
  MaxPurchase CountLevels(BuildingType type, BigNumber& basePrice) const;
  void OfferUpgradeInterstitial(BuildingType type);

  /// Earnings at full capacity.
  double Earnings(BuildingType type, bool withVip, double duration, double cycleTime) const;

  BuildingModel* FindRuntimeData(int id);
  void AddBuildingRunTimeDataModel(BuildingType type);

  Records unlockedBulidingDataDic;
  /// The stage of each building at its last upgrade interstitial.
  tsl::ordered_map<BuildingType, int> bulidingChangePotDataDic;
  std::map<int, BuildingModel> runtimeBulidingDataDic;
  std::map<BuildingType, UpgradeType> upgradeTypeDic;
  BuildingType currentBuildingType = BuildingType::Restaurant;
  BigNumber originalCost;
  int cruisePeopleCount = 0;
  Points referencePoint;
};

}  // namespace seafront
