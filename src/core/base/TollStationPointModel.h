#pragma once

namespace seafront::inline TollStation {

/// The saved record of one toll lane.
struct TollStationPointModel {
  int Rate = 0;             ///< The lane's level.
  int Index = 0;            ///< Its number, from 0 in building order.
  int WaitingCount = 0;     ///< Cars ever sent to it.
  double Efficiency = 1.0;  ///< Cars per minute that its booth serves.

  void JsonKeys(auto key) {
    key("Rate", Rate);
    key("Index", Index);
    key("WaitingCount", WaitingCount);
    key("Efficiency", Efficiency);
  }
};

}  // namespace seafront::inline TollStation
