/*
 * Reads prices and progress from the game's managers and turns them into one sorted list of
 * purchases. `ListWishes` builds a `WishList`, whose constructor does all the work: each adding
 * method guesses the share by which a purchase raises the income, and `Add` turns price and guess
 * into a burden. The bottleneck scales many of those guesses through `Need`, and open tasks raise
 * some through `TaskGain`. The list is a snapshot, so it has to be made anew once a purchase
 * changes prices or levels.
 */
#include "soak/play/Wish.h"

#include <algorithm>
#include <cmath>

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "screens/reset/ResetManager.h"

namespace seafront {
namespace {

// A player's rough guesses of the share by which a purchase raises the income.
constexpr double kLeastGain = 0.002;
constexpr double kGainOfATask = 0.1;
constexpr double kGainOfAnAttraction = 0.6;
constexpr double kGainOfAReset = 1;
constexpr double kGainOfAHotelImprovement = 0.02;
constexpr double kGainOfABillboardLevel = 0.04;
constexpr double kGainOfALaneLevel = 0.04;  ///< With one lane.
/// What is left of a gain where the city is held back by something else.
constexpr double kWithoutNeed = 0.15;

double Amount(const BigNumber& number) { return number.CurrentDoubleNumber(); }

class WishList {
 public:
  explicit WishList(Bottleneck bottleneck) : bottleneck(bottleneck) {
    AddAttractions();
    AddHotel();
    AddLanes();
    AddBillboard();
    AddGrowth();
    // The lightest burden comes first; equal burdens keep the order in which they were added.
    std::ranges::stable_sort(wishes, {}, &Wish::burden);
  }

  std::vector<Wish> wishes;

 private:
  using Place = Wish::Place;

  // The burden is the price plus the price over the gain: 1000 at a gain of 0.1 weighs 11000, at
  // 0.02 it weighs 51000. The floor on the gain keeps a gain of zero from dividing by zero.
  void Add(Place place, std::string button, double price, double gain, int attraction = 0) {
    wishes.push_back({place, attraction, std::move(button), price, price + price / std::max(gain, kLeastGain)});
  }

  double Need(Bottleneck kind) const { return kind == bottleneck ? 1 : kWithoutNeed; }

  /// The task's gain, spread over the purchases that it still takes.
  static double TaskGain(TaskType type, int attraction = 0) {
    for (const auto& task : InstanceManager::ChallengeManager().GetCurDoingTasks()) {
      // Tasks that name no attraction are matched by a target of 0, the default. Complete ones
      // must be passed over before the division, as nothing would be left under the root. With
      // four purchases to go the gain is 0.05, with one it is 0.1.
      if (task.curType != type || task.targetId != attraction || task.IsComplete()) continue;
      return kGainOfATask / std::sqrt(task.curTargetCount - task.curCount);
    }
    return 0;
  }

  // Takes two passes, because an attraction's share needs the sum over all the unlocked ones.
  void AddAttractions() {
    double takings = 0;
    for (const auto& [type, record] : buildings.UnlockedBulidingDataDic()) {
      takings += Amount(buildings.GetBuildingPrice(type));
    }
    for (const auto& [type, record] : buildings.UnlockedBulidingDataDic()) {
      const double share = Amount(buildings.GetBuildingPrice(type)) / takings;
      AddLevel(type, record, share);
      AddSeatsAndQueue(type, record, share);
    }
  }

  void AddLevel(BuildingType type, const BuildingSaveModel& record, double share) {
    const auto* nextStage = buildings.GetNextBuildingChangeConfig(type);
    // Without a further stage no level is offered, as the gain below is reckoned towards the next
    // one.
    if (nextStage == nullptr) return;
    const BuildingConfigModel& config = buildings.GetBuildingConfig(type);
    const double price = Amount(buildings.GetNextLevelCost(type)) * buildings.GetToyEffect(type).ReducePayRate;
    const double step = Amount(config.BasePriceAdd);
    // The base price grows by a fixed step, so a level is worth less the higher it is: base 100
    // and step 10 give 10 / 200 = 0.05 at level 11.
    const double ofLevel = step / (Amount(config.BasePrice) + step * (record.Level - 1));
    // Spreads the next stage's multiplier over the levels still missing. A doubling ten levels
    // away adds ln 2 / 10, about 0.07, to each level, and more as the stage draws near.
    const double ofStage =
        std::log(nextStage->ChangeCoeficient / buildings.GetBuildingChangeConfig(type)->ChangeCoeficient) /
        (nextStage->ChangePotLevel - record.Level);
    Add(Place::Attraction, "BuildingItem[0]/Buy", price,
        share * (ofLevel + ofStage) + TaskGain(TaskType::BuildingUpLv, IdOf(type)), IdOf(type));
  }

  // With half the takings and 4 seats, another seat counts 0.125 when seats are the bottleneck and
  // about 0.072 otherwise. A queue place gets the full cut to 0.15, since it only helps to fill
  // seats.
  void AddSeatsAndQueue(BuildingType type, const BuildingSaveModel& record, double share) {
    const int id = IdOf(type);
    const int seats = buildings.GetSeatsNum(type);
    const int queue = buildings.GetBuildingQueneCount(type);
    if (record.IncreaseSeatsCount < std::ssize(buildings.GetBuildingConfig(type).SeatsUpgradeCostList) &&
        buildings.IsCanUpgradeByLevel(type)) {
      // Rewards count seats, so they are worth having even when they stay empty.
      Add(Place::Attraction, "BuildingItem[1]/Buy", Amount(buildings.GetUpgradeSeatsCost(type)),
          share / seats * (1 + Need(Bottleneck::Seats)) / 2 + TaskGain(TaskType::BuildingSeatAdd, id), id);
    }
    if (record.IncreaseQueueCount < buildings.GetQueueMaxLevel(type)) {
      Add(Place::Attraction, "BuildingItem[2]/Buy", Amount(buildings.GetUpgradeQueueCost(type)),
          share / queue * Need(Bottleneck::Seats) + TaskGain(TaskType::UpBuildingWaitingCount, id), id);
    }
  }

  void AddHotel() {
    const HotelManager& hotel = InstanceManager::HotelManager();
    if (!hotel.IsHotelMaxLevel()) {
      Add(Place::Hotel, "HotelView/LevelRow/Buy", Amount(hotel.UpgradeHotelPrice()),
          Need(Bottleneck::Rooms) / hotel.TotalRooms() + TaskGain(TaskType::HotelLvUpCount));
    }
    // The guard and the camera have a flat gain, whatever the bottleneck is.
    if (!hotel.IsHadSafety()) {
      Add(Place::Hotel, "GuardRow/Buy", Amount(hotel.IncreaseSafetyPrice()), kGainOfAHotelImprovement);
    }
    if (!hotel.IsHadCamare()) {
      Add(Place::Hotel, "CameraRow/Buy", Amount(hotel.IncreaseCameraPrice()), kGainOfAHotelImprovement);
    }
  }

  void AddLanes() {
    const TollStationManager& toll = InstanceManager::TollStationManager();
    const int lanes = toll.BuiltPointNum();
    // One more lane adds one part in the number already built: with two lanes and lanes as the
    // bottleneck, 0.5. A level of an existing lane is worth 0.04 of that, so 0.02.
    const double worth = Need(Bottleneck::Lanes) / lanes;
    if (toll.IsHaveNewPoint()) {
      // Built lanes count from 0, so their number is also the index of the next one.
      Add(Place::TollStation, fmt::format("Lane[{}]/Next/Buy", lanes), Amount(toll.PriceForBuildNewPoint()),
          worth + TaskGain(TaskType::EmployPeople));
    }
    for (int lane = 0; lane < lanes; ++lane) {
      if (toll.IsMaxLevelForPoint(lane)) continue;
      // The cashier task lifts the first lane only, which draws the upgrades it asks for to one
      // lane.
      Add(Place::TollStation, fmt::format("Lane[{}]/Built/Buy", lane),
          Amount(toll.GetUpgradePrice(toll.GetTollStationPointModel(lane))),
          worth * kGainOfALaneLevel + (lane == 0 ? TaskGain(TaskType::UpCashier) : 0));
    }
  }

  void AddBillboard() {
    const MarketingManager& marketing = InstanceManager::MarketingManager();
    if (marketing.IsBillboardMaxLevel()) return;
    Add(Place::Market, "ManagerView/Billboard/Buy", Amount(marketing.BillboardUpgradeCost()),
        Need(Bottleneck::Billboard) * kGainOfABillboardLevel + TaskGain(TaskType::ADLvUpCount));
  }

  /// The next attraction with its block, and the reset.
  void AddGrowth() {
    const ResetManager& reset = InstanceManager::ResetManager();
    // A gain of 1 makes the reset's burden twice its price.
    if (!reset.IsMaxLevel()) Add(Place::Reset, "ResetCityView/Reset", Amount(reset.CurrentPrice()), kGainOfAReset);

    const BuildingType next = Blocks::AttractionAt(buildings.GetUnlockedCount());
    const CityManager& city = InstanceManager::CityManager();
    // The attraction may lie beyond the blocks opened so far; then the block has to be bought
    // first, and if no further block exists there is nothing to add.
    const bool needsBlock = next > city.GetCanUnlockBuildingMaxType();
    if (needsBlock && city.NextCityConfigModel() == nullptr) return;
    const double price = Amount(buildings.GetBuildingConfig(next).UnlocBuildingCost);
    if (!needsBlock) {
      return Add(Place::Map, fmt::format("BuildableHint/Build_{}/Build", IdOf(next)), price, kGainOfAnAttraction);
    }
    const double block = Amount(city.NextCityConfigModel()->CityUnlockCost);
    Add(Place::Map, fmt::format("PlotUnlockTip_{}/Offer/Buy", IdOf(next)), block + price, kGainOfAnAttraction);
    // The burden has to cover block and attraction, but this button charges for the block alone.
    // With 300 for the block and 600 for the attraction, the burden stays 900 + 900 / 0.6 = 2400
    // while the price becomes 300. This must directly follow the `Add` that it corrects.
    wishes.back().price = block;
  }

  // Set before the constructor's body runs, which the adding methods rely on.
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  Bottleneck bottleneck;
};

}  // namespace

std::vector<Wish> ListWishes(Bottleneck bottleneck) { return WishList(bottleneck).wishes; }

}  // namespace seafront
