#pragma once

#include <string>
#include <vector>

#include "core/base/TollStationPointModel.h"
#include "core/numbers/BigNumber.h"

namespace seafront::inline TollStation {

/// The toll station: its lanes, what they cost, and the toll that each car pays. Positions count lanes from 0.
class TollStationManager {
 public:
  void Init();

  int BuiltPointNum() const { return static_cast<int>(tollStationPointList.size()); }
  bool PointHaveBuild(int position) const { return position < BuiltPointNum(); }
  /// Raises for a lane that is not built.
  const TollStationPointModel& GetTollStationPointModel(int position) const {
    return tollStationPointList.at(position);
  }
  int GetCurMaxLvInAllToller() const;
  /// "2/5": lanes built of lanes possible.
  std::string GetTicketAmount() const;
  /// A car has been sent to that lane.
  void CountWaitingCar(int position);

  bool IsHaveNewPoint() const { return BuiltPointNum() < MaxClosLines; }
  bool IsEnableCreateNewPoint() const;
  BigNumber PriceForBuildNewPoint() const { return GetNewPointPriceById(BuiltPointNum()); }
  BigNumber GetNewPointPriceById(int position) const;
  /// Builds the next lane. Callers ask `IsEnableCreateNewPoint` first.
  TollStationPointModel CrateNewPoint();

  BigNumber GetUpgradePrice(const TollStationPointModel& lane) const;
  bool IsMaxLevelForPoint(int position) const;
  bool IsEnableUpgradeForPoint(int position) const;
  bool HavePointCanUpgrade() const;
  /// Does nothing unless `IsEnableUpgradeForPoint`.
  void UpgradeForPoint(int position);

  /// The toll of one car.
  BigNumber GetTicketPirce() const;
  /// Cars a minute that all booths together can serve.
  double GetVisitors() const;
  BigNumber GetProfitForMinutes() const { return GetTicketPirce().Multiply(GetVisitors()); }
  /// A car has paid.
  void ReceiveReward() const;

  void CityReset();
  /// For the balance test: every lane at the top level, free and unsaved.
  void CrateNewPointTest();

  int MaxClosLines = 6;           ///< The most lanes.
  int MaxWaitNumbersByClos = 10;  ///< The most cars in one lane.

 private:
  void RealInit();
  void Save() const;
  TollStationPointModel AppendLane(int rate);
  static void AnnounceNewLane();

  std::vector<TollStationPointModel> tollStationPointList;
  std::vector<BigNumber> unlockPrice;
  std::vector<double> upgradeRateList;
  bool isInit = false;
};

}  // namespace seafront::inline TollStation
