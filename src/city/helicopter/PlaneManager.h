#pragma once

#include <cstdint>

#include "config/city/PlaneRewardConfigModel.h"

namespace seafront::inline Helicopter {

/// The cycle of the helicopter and its gift. It comes twice as often for a player who answers it quickly. Nothing is
/// saved.
class PlaneManager {
 public:
  void Init();
  void RealInit();
  void Start();
  void UpdateState();

  /// Draws whether the gift is cash or gold bricks.
  ItemType GetPlaneRewardType();
  /// Draws the gift's amount.
  void GetPlaneRewardNum();
  /// The table row that holds the gift. Raises before the first helicopter has arrived.
  const PlaneRewardConfigModel& PlaneRewardConfig() const { return Gift(); }

  /// The helicopter has begun to hover.
  void PlaneCome();
  void OnPlaneClick();
  /// Pays the gift and sends the helicopter away.
  void ActionReward();
  void Abandon();
  /// The helicopter has flown out of sight.
  void ShipArriveOriginPoint();
  void CityReset() { RealInit(); }

  bool IsEnableClick() const { return isEnableClick; }
  bool IsNeedShowPlane() const { return isShowPlane; }

 private:
  PlaneRewardConfigModel& Gift() const;

  bool isShowPlane = false;
  bool isEnableClick = false;
  bool isInit = false;
  int interval = 60;
  int realInterval = 60;
  std::int64_t lastTimeTemp = 0;  // When the current wait began.
  std::int64_t lastPlaneComeTime = 0;
  bool haveFirstWtachVideoTody = false;  // A gift has been accepted in this run.
  bool isStart = false;
  PlaneRewardConfigModel* planeRewardConfig = nullptr;
  bool isArriveOriginPosition = true;
};

}  // namespace seafront::inline Helicopter
