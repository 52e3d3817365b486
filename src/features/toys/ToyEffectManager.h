#pragma once

#include <tsl/ordered_map.h>

#include "features/toys/BaseToySaveModel.h"

namespace seafront::inline Toy {

/// What a building's toys do for it, as factors.
struct ToyEffectForBuilding {
  double IncreaseCostRate = 1;  ///< On the price that a visitor pays.
  double ReducePayRate = 1;     ///< On the cost of the next level.
  double MoreQuickRate = 1;     ///< On the service time.
};

/// One toy slot of a building.
struct ToyEffectForBuildingDetail {
  bool IsEffect = false;
  const seafront::ToyConfigModel* ToyConfigModel = nullptr;
  const seafront::BaseToySaveModel* BaseToySaveModel = nullptr;  ///< Null for a toy without a record.
};

/// Turns the levels of the collection into the factors and extras of the economy. A toy that is not owned, or has no
/// record, changes nothing.
class ToyEffectManager {
 public:
  static constexpr int HanbId = 43;
  static constexpr int MIllionSirId = 44;
  static constexpr int DiscountSeatId = 45;
  static constexpr int InterestId = 47;
  static constexpr int OpenDoorId = 48;
  static constexpr int SecurityGuardCreateParkPayId = 49;
  static constexpr int MoreQuickSecurityGuardId = 50;
  static constexpr int VisitorQuicklyId = 51;
  static constexpr int MorePersonSharCarId = 52;
  static constexpr int VideoIncreaseBuyTimeId = 53;
  static constexpr int VideoIncreaseTotalTimeId = 54;
  static constexpr int LimitToyId = 55;

  // The buff types of a building's toys.
  static constexpr int kUpgradeCostBuff = 1;
  static constexpr int kVisitorPriceBuff = 2;
  static constexpr int kServiceTimeBuff = 3;

  ToyEffectForBuilding GetBuildingEffect(int buildingType) const;
  /// By buff type.
  tsl::ordered_map<int, ToyEffectForBuildingDetail> GetToyEffectForBuildingDetail(int buildingType) const;

  /// On the cash of a vending machine.
  double HanbEffectValue() const { return Plus(ValueOf(HanbId)); }
  /// On the helicopter's reward.
  double MIllionSirEffectValue() const { return Plus(ValueOf(MIllionSirId)); }
  double DiscountSeatEffectValue() const { return Minus(ValueOf(DiscountSeatId)); }
  /// On the prices of buildings, hotel and toll.
  double InterestEffectValue() const;
  /// Minutes more of offline income.
  double OpenDoorEffectValue() const { return ValueOf(OpenDoorId); }
  /// On the cost of toll lanes.
  double SecurityGuardCreateParkPayEffectValue() const { return Minus(ValueOf(SecurityGuardCreateParkPayId)); }
  /// On the speed of toll booths.
  double MoreQuickSecurityGuardEffectValue() const { return Plus(ValueOf(MoreQuickSecurityGuardId)); }
  double VisitorQuicklyEffectValue() const { return Plus(ValueOf(VisitorQuicklyId)); }
  double MorePersonSharCarEffectValue() const { return Plus(ValueOf(MorePersonSharCarId)); }
  /// Minutes more for each extension of the VIP campaign.
  double VideoIncreaseBuyTimeEffectValue() const { return ValueOf(VideoIncreaseBuyTimeId); }
  /// Hours more on the VIP campaign's cap.
  double VideoIncreaseTotalTimeEffectValue() const { return ValueOf(VideoIncreaseTotalTimeId); }
  double ReduceBuildingCDByLimitToy() const { return Minus(LimitToyValue(0)); }
  double IncreaseCityProfitByLimitToy() const { return Plus(LimitToyValue(1)); }

  /// The buff of the toy's level; 0 while it is not owned.
  static double ValueOf(const BaseToySaveModel& toy);

 private:
  static constexpr double Plus(double percent) { return 1 + percent / 100; }
  static constexpr double Minus(double percent) { return 1 - percent / 100; }
  static double ValueOf(int toyId);
  static double LimitToyValue(size_t index);
};

}  // namespace seafront::inline Toy
