// The part of BuildingManager that sells levels, seats and longer queues.

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "services/analytics/AdjustHelper.h"
#include "services/offers/MaxAdManager.h"

namespace seafront {
namespace {

/// Each single level that follows another in the open window costs this share of its price.
constexpr double kRepeatPurchaseRate = 0.75;

bool CashCovers(const BigNumber& price) { return GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, price); }

void ReportUpgrade(TaskType task, BuildingType type) {
  InstanceManager::ChallengeManager().CheckAndChangeTask(task, IdOf(type), 0);
}

// The callers change the record first, so it already holds the new level when the message goes
// out.
void PayAndAnnounce(const BigNumber& cost, MessageName message) {
  GameDataManager::Instance().GoodsChange(ItemType::Cash, cost, false);
  MessageManager::Instance().SendMessage(message);
}

BigNumber SeatPrice(const BuildingConfigModel& config, int seatLevel) {
  return BigNumber(config.SeatsUpgradeCostList.at(seatLevel))
      .Multiply(InstanceManager::ToyEffectManager().DiscountSeatEffectValue());
}

}  // namespace

// The price grows from the undiscounted cost of the last level bought. With a base cost of 100 and
// a coefficient of 1.5, level 1 asks 100; that is stored as LastLevelCost, so level 2 asks 150.
BigNumber BuildingManager::GetNextLevelCost(BuildingType type) const {
  const BuildingConfigModel& config = GetBuildingConfig(type);
  const BuildingSaveModel record = GetBuildingData(type);
  if (record.Level == 1) return config.BaseUpgradeCost;
  return BigNumber(record.LastLevelCost).Multiply(config.UpgradeCostCoefficient);
}

// Leaves the undiscounted price in originalCost, which UpgradeBuilding later stores. Multiply
// changes its number in place, so the discounts are applied to a copy. With an original cost of
// 200 and a toy rate of 0.5, the price is 100, or 75 for a repeat purchase above level 1.
BigNumber BuildingManager::GetUpdradeBuildingCost(BuildingType type, bool isUpgrade) {
  originalCost = GetNextLevelCost(type);
  BigNumber price = BigNumber(originalCost).Multiply(GetToyEffect(type).ReducePayRate);
  return isUpgrade && GetBuildingData(type).Level > 1 ? price.Multiply(kRepeatPurchaseRate) : price;
}

// Hands back the total price and, in basePrice, the undiscounted cost of the last level that would
// be bought, or of the next level if none is in reach. With a base of 100, a coefficient of 2, no
// discount and cash of 350, levels at 100 and 200 are bought; the next would cost 400, so
// basePrice stays at 200.
MaxPurchase BuildingManager::CountLevels(BuildingType type, BigNumber& basePrice) const {
  const BuildingConfigModel& config = GetBuildingConfig(type);
  const BuildingSaveModel record = GetBuildingData(type);
  basePrice = GetNextLevelCost(type);
  BigNumber nextBase = basePrice;
  const auto price = [&nextBase, rate = GetToyEffect(type).ReducePayRate] {
    return BigNumber(BigNumber(nextBase).Multiply(rate));
  };
  const BuildingChangeConfigModel* nextStage = GetNextBuildingChangeConfig(type);
  if (nextStage == nullptr) return {price(), 0};
  return MaxPurchase::Count(price(), [&](int bought) -> std::optional<BigNumber> {
    // Only a level that is bought moves the base: one that the cash falls short of would raise all later prices.
    basePrice = nextBase;
    // Stops the purchase at the next decoration stage. From level 8 with the stage at level 10,
    // two levels can be bought, and the third is refused because 8 is not below 10 - 2.
    if (record.Level >= nextStage->ChangePotLevel - bought) return std::nullopt;
    nextBase.Multiply(config.UpgradeCostCoefficient);
    return price();
  });
}

MaxPurchase BuildingManager::GetUpgardeMaxLevelCost(BuildingType type) { return CountLevels(type, originalCost); }

// Relies on originalCost from the latest quote, so GetUpdradeBuildingCost or
// GetUpgardeMaxLevelCost must have run for this same type just before. The field is shared by all
// building types, and a quote for another one would put the wrong base into the record.
void BuildingManager::UpgradeBuilding(BuildingType type, const BigNumber& upgradeCost, int upLevelCount) {
  BuildingSaveModel& record = Record(type);
  const int level = record.Level += upLevelCount;
  const BuildingChangeConfigModel* nextStage = GetNextBuildingChangeConfig(type);
  // One purchase advances the decoration by one stage at most, and never past the number of
  // configured stages.
  if (nextStage != nullptr && level >= nextStage->ChangePotLevel &&
      record.ChangePotId < std::ssize(GetBuildingChangeConfigDic(type))) {
    ++record.ChangePotId;
  }
  // The undiscounted cost is kept, not the amount paid; otherwise today's discounts would lower
  // all later prices.
  record.LastLevelCost = originalCost;
  SaveUnlockedTown();
  ReportUpgrade(TaskType::BuildingUpLv, type);
  PayAndAnnounce(upgradeCost, MessageName::UpgradeBuildingAction);
  if (type == BuildingType::Restaurant && level == 2)
    AdjustHelper::Instance().EventTrace(AdjustHelper::level_2_1001(), false);
  OfferUpgradeInterstitial(type);
}

void BuildingManager::OfferUpgradeInterstitial(BuildingType type) {
  const BaseConfigModel& config = CsvReaderManager::Instance().BaseConfig();
  if (config.interstitial_building_upgrade_control != 1 || !HasShownBar()) return;
  const int stage = Record(type).ChangePotId;
  // The stage of the last ad is remembered for each building. With an interval of 2 and the last
  // ad at stage 3, stage 4 shows nothing and stage 5 shows the next one.
  if (stage - bulidingChangePotDataDic.at(type) < config.interstitial_building_upgrade_interval) return;
  bulidingChangePotDataDic[type] = stage;
  SaveBuildingChangePotInfo();
  MaxAdManager::Instance().ShowInterstitial(PlayOccasion::UpgradeTwoNodes);
}

// Tests the price with the toy discount but without the repeat purchase rate.
bool BuildingManager::BuildingIsCanUpgrade(BuildingType type) const {
  if (!BuildingIsUnlock(type)) return false;
  const bool isBelowTop = Record(type).Level < GetBuildingConfig(type).BuildingMaxLevel;
  return isBelowTop && CashCovers(GetNextLevelCost(type).Multiply(GetToyEffect(type).ReducePayRate));
}

// True if the cash reaches the next decoration stage: from level 8 with the stage at 10, at least
// two levels must be affordable. The local basePrice keeps this check from disturbing the quote in
// originalCost.
bool BuildingManager::IsCanUpgradeBigLevel(BuildingType type) const {
  const BuildingChangeConfigModel* nextStage = GetNextBuildingChangeConfig(type);
  if (nextStage == nullptr) return false;
  BigNumber basePrice;
  const int count = CountLevels(type, basePrice).levelCount;
  return count > 0 && GetBuildingData(type).Level >= nextStage->ChangePotLevel - count;
}

bool BuildingManager::IsShowRedDot() const {
  return std::ranges::any_of(InstanceManager::CityManager().CityConfigModel().CanBuildIdList, [this](int id) {
    const auto type = static_cast<BuildingType>(id);
    return !BuildingIsUnlock(type) && CashCovers(GetBuildingConfig(type).UnlocBuildingCost);
  });
}

int BuildingManager::GetSeatsNum(BuildingType type) const {
  if (!BuildingIsUnlock(type)) return 0;
  return GetBuildingConfig(type).SeatsNumList.at(Record(type).IncreaseSeatsCount);
}

// Gives the seats gained by the next level. For a list of 4, 6 and 9 seats, level 0 gives 2 and
// level 1 gives 3; the top level repeats the last step, 3. The list needs at least two entries.
int BuildingManager::GetUpgradeAddSeatsNum(BuildingType type) const {
  const std::vector<int>& seats = GetBuildingConfig(type).SeatsNumList;
  const int level = GetBuildingData(type).IncreaseSeatsCount;
  const int to = level + 1 == std::ssize(seats) ? level : level + 1;
  return seats.at(to) - seats.at(to - 1);
}

BigNumber BuildingManager::GetUpgradeSeatsCost(BuildingType type) const {
  return SeatPrice(GetBuildingConfig(type), GetBuildingData(type).IncreaseSeatsCount);
}

// Each seat level also asks for a minimum building level. With limits of 1, 5, 10 and 20, a
// building at level 12 and seat level 1 can buy two levels, since the third needs building level
// 20.
MaxPurchase BuildingManager::GetUpgardeSeatsMaxLevelCost(BuildingType type) const {
  const BuildingConfigModel& config = GetBuildingConfig(type);
  const BuildingSaveModel record = GetBuildingData(type);
  const auto& prices = config.SeatsUpgradeCostList;
  // Comes first because the lookups below index by seat level and would fail past the last price.
  // A finished building shows the last price, undiscounted, with no levels to buy.
  if (record.IncreaseSeatsCount >= std::ssize(prices)) return {prices.at(prices.size() - 1), 0};
  if (!IsCanUpgradeByLevel(type)) return {GetUpgradeSeatsCost(type), 0};
  return MaxPurchase::Count(GetUpgradeSeatsCost(type), [&](int bought) -> std::optional<BigNumber> {
    const int level = record.IncreaseSeatsCount + bought;
    if (level >= std::ssize(prices) || record.Level < config.SeatsUpgradeLimitLevelList.at(level)) return std::nullopt;
    return SeatPrice(config, level);
  });
}

bool BuildingManager::IsCanUpgradeByLevel(BuildingType type) const {
  return GetBuildingData(type).Level >= GetUpgradeSeatsLimitLevel(type);
}

int BuildingManager::GetUpgradeSeatsLimitLevel(BuildingType type) const {
  return GetBuildingConfig(type).SeatsUpgradeLimitLevelList.at(GetBuildingData(type).IncreaseSeatsCount);
}

// The seat level must rise before GetSeatsNum is called. A batch already inside is unaffected; the
// next one is measured against the new AllSeats.
void BuildingManager::UpgradeSeats(BuildingType type, const BigNumber& upgradeCost, int upLevelCount) {
  Record(type).IncreaseSeatsCount += upLevelCount;
  if (BuildingModel* model = FindRuntimeData(IdOf(type))) model->AllSeats = GetSeatsNum(type);
  SaveUnlockedTown();
  ReportUpgrade(TaskType::BuildingSeatAdd, type);
  PayAndAnnounce(upgradeCost, MessageName::UpgradeSeatsAction);
}

const std::vector<BuildingQueueConfigModel>& BuildingManager::QueueTable(BuildingType type) const {
  return CsvReaderManager::Instance().BuildingQueueConfigDic().at(type);
}

const BuildingQueueConfigModel& BuildingManager::GetBuildingQueueConfig(BuildingType type) const {
  return QueueTable(type).at(GetBuildingData(type).IncreaseQueueCount);
}

// Levels count from 0, so a table of 4 rows has 3 as its highest level.
int BuildingManager::GetQueueMaxLevel(BuildingType type) const { return static_cast<int>(QueueTable(type).size()) - 1; }

// The row of a level holds the price of leaving it. With 4 rows and queue level 1, rows 1 and 2
// can be paid for, and the count ends on reaching level 3.
MaxPurchase BuildingManager::GetUpgardeQueueMaxLevelCost(BuildingType type) const {
  return MaxPurchase::Count(GetUpgradeQueueCost(type), [&](int bought) -> std::optional<BigNumber> {
    const int level = GetBuildingData(type).IncreaseQueueCount + bought;
    if (level >= GetQueueMaxLevel(type)) return std::nullopt;
    return QueueTable(type).at(level).QueueUpgradeCost;
  });
}

// An open building gets its new AllQueue at once, so UpdateReachReferencePointCount can hand out
// the added slots without a rebuild of the model.
void BuildingManager::UpgradeQueue(BuildingType type, const BigNumber& upgradeCost, int upLevelCount) {
  Record(type).IncreaseQueueCount += upLevelCount;
  if (BuildingModel* model = FindRuntimeData(IdOf(type))) model->AllQueue = GetBuildingQueueConfig(type).QueueNum;
  ReportUpgrade(TaskType::UpBuildingWaitingCount, type);
  SaveUnlockedTown();
  PayAndAnnounce(upgradeCost, MessageName::UpgradeQueueAction);
}

}  // namespace seafront
